#include "ui/Form2.h"

#include "scene/ProblemText.h"
#include "scene/SceneState.h"
#include "ui/Toolkit.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace {

int Px(int twips)
{
    return twips / TwipsPerPixel;
}

QWidget* CreateForm2()
{
    auto* form = new QWidget(nullptr, Qt::Window);
    form->setObjectName("Form2");
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle("The Tobrin's Problems");
    form->resize(Px(9300), Px(6360));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(192, 255, 255));
    form->setPalette(palette);
    form->setAutoFillBackground(true);

    auto* label = new QLabel(form);
    label->setObjectName("Label1");
    label->setGeometry(Px(240), Px(240), Px(8775), Px(5895));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFont(LayoutFont("Bookman Old Style", 12, false));
    label->setAutoFillBackground(true);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::Window, Qt::black);
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(labelPalette);
    return form;
}

} // namespace

QWidget* ShowProblems()
{
    static QPointer<QWidget> form;
    if (!form)
        form = CreateForm2();
    // The text is built anew on every request; a carriage return starts a new line.
    auto* label = form->findChild<QLabel*>("Label1");
    label->setText(QString::fromStdString(ProblemStatements()).replace('\r', '\n'));
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}
