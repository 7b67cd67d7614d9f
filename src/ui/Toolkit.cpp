#include "ui/Toolkit.h"

#include "scene/SceneState.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QtMath>

int Px(int twips)
{
    return qRound(static_cast<double>(twips) / TwipsPerPixel);
}

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

void InstallFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont LayoutFont(const char* family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString CaptionText(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void SetCaption(QLabel* label, const std::string& caption)
{
    label->setText(CaptionText(caption));
}
