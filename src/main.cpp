#include "ui/Form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bowshot"));
    Form1 form;
    form.show();
    return QApplication::exec();
}
