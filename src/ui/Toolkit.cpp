#include "ui/Toolkit.h"

#include "scene/SceneState.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QtMath>

#include <fontconfig/fontconfig.h>

int Px(int twips)
{
    return qRound(static_cast<double>(twips) / TwipsPerPixel);
}

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// The metric-compatible family that stands in for a layout font the system lacks.
QString StandIn(const QString& family)
{
    if (family == QLatin1String("Bookman Old Style"))
        return QStringLiteral("URW Bookman");
    if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    return family;
}

} // namespace

QString LayoutFamily(const QString& family)
{
    // Each name is looked up once: the installed fonts do not change while the program runs.
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.constEnd())
        return *known;
    const QString standIn = StandIn(family);
    bool hasFamily = false;
    bool hasStandIn = false;
    // A family that several foundries make is listed once for each: "URW Bookman [urw]".
    for (const QString& listed : QFontDatabase::families()) {
        const QString name = listed.section(QLatin1String(" ["), 0, 0);
        hasFamily = hasFamily || name.compare(family, Qt::CaseInsensitive) == 0;
        hasStandIn = hasStandIn || name.compare(standIn, Qt::CaseInsensitive) == 0;
    }
    const QString found = hasFamily || !hasStandIn ? family : standIn;
    resolved.insert(family, found);
    return found;
}

void PreferOpenTypeFaces()
{
    // URW Bookman comes as OpenType and as Type 1 with the same outlines. FreeType reads a
    // Type 1 font whole when it opens it, about fifteen times as long as the OpenType one, so
    // the Type 1 faces are left out of the fonts the program sees. Must run before Qt reads
    // the font list; without a font configuration nothing changes.
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return;
    static const char rule[] = R"(<?xml version="1.0"?>
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern>
        <patelt name="family"><string>URW Bookman</string></patelt>
        <patelt name="fontformat"><string>Type 1</string></patelt>
      </pattern>
    </rejectfont>
  </selectfont>
</fontconfig>)";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule), FcTrue);
    if (FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

FontPreparation::FontPreparation()
    : worker_(PreferOpenTypeFaces)
{ }

FontPreparation::~FontPreparation()
{
    Wait();
}

void FontPreparation::Wait()
{
    if (worker_.joinable())
        worker_.join();
}

QFont LayoutFont(const char* family, double points, bool bold)
{
    // One family only: the font database then finds it at once, where a substitution would
    // first look for the missing name and sort every installed font as its fallbacks.
    QFont font(LayoutFamily(QString::fromLatin1(family)));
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

void KeepOneLine(QLabel* label)
{
    const int line = QFontMetrics(label->font()).height();
    if (label->height() < line)
        label->resize(label->width(), line);
}
