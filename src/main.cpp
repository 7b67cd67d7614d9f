#include "ui/Form1.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bowshot"));
    QCommandLineParser parser;
    const QCommandLineOption zoomOption(QStringLiteral("zoom"),
        QStringLiteral("Lays the window out at FACTOR (0.5 to 4) instead of fitting the screen."),
        QStringLiteral("FACTOR"));
    parser.addOption(zoomOption);
    parser.process(app);
    std::optional<double> zoom;
    if (parser.isSet(zoomOption)) {
        bool number = false;
        const double factor = parser.value(zoomOption).toDouble(&number);
        if (!number || !(factor >= 0.5 && factor <= 4)) {
            std::fprintf(stderr, "bowshot: --zoom needs a number from 0.5 to 4\n");
            return 2;
        }
        zoom = factor;
    }
    Form1 form(zoom);
    form.show();
    return QApplication::exec();
}
