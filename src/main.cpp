#include "ui/Form1.h"
#include "ui/Toolkit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    FontPreparation fonts;
    QApplication app(argc, argv);
    fonts.Wait();
    QApplication::setApplicationName(QStringLiteral("bowshot"));
    Form1 form;
    form.show();
    return QApplication::exec();
}
