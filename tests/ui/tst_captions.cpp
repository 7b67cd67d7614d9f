// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"
#include "ui/Form1.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <utility>

// The main window in the pseudo-language (every letter accented, every text 40 % longer) and in
// German: every caption comes from the catalogue (no plain ASCII word is left) and shows whole
// in its box, at zooms from small to large.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetLanguage("en"); }

    void captionsComeFromTheCatalogueAndFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("zoom");
        QTest::newRow("pseudo-language, designed size") << QStringLiteral("qps") << 1.0;
        QTest::newRow("pseudo-language, small") << QStringLiteral("qps") << 0.6;
        QTest::newRow("pseudo-language, large") << QStringLiteral("qps") << 2.5;
        QTest::newRow("German, designed size") << QStringLiteral("de") << 1.0;
        QTest::newRow("French, designed size") << QStringLiteral("fr") << 1.0;
        QTest::newRow("Spanish, designed size") << QStringLiteral("es") << 1.0;
        QTest::newRow("Polish, designed size") << QStringLiteral("pl") << 1.0;
        QTest::newRow("Chinese, designed size") << QStringLiteral("zh_CN") << 1.0;
        QTest::newRow("Chinese, small") << QStringLiteral("zh_CN") << 0.6;
        QTest::newRow("Italian, designed size") << QStringLiteral("it") << 1.0;
        QTest::newRow("Brazilian Portuguese, designed size") << QStringLiteral("pt_BR") << 1.0;
        QTest::newRow("Arabic, designed size") << QStringLiteral("ar") << 1.0;
        QTest::newRow("German, large") << QStringLiteral("de") << 2.5;
    }

    void captionsComeFromTheCatalogueAndFit()
    {
        QFETCH(QString, language);
        QFETCH(double, zoom);
        QCOMPARE(QString::fromStdString(SetLanguage(language.toStdString())), language);
        Form1 form(zoom);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Two letters in a row of plain ASCII: a word that did not come from the catalogue.
        static const QRegularExpression plainWord(QStringLiteral("[A-Za-z]{2}"));
        const bool pseudo = language == QLatin1String("qps");
        int checked = 0;
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            QString text;
            int room = 0;
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                text = button->text();
                room = button->width();
            } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
                text = box->title();
                room = box->width();
            } else if (auto* label = qobject_cast<QLabel*>(widget);
                       label && !label->wordWrap() && label->isVisibleTo(&form)) {
                text = label->text();
                // A label is shown only as far as the frame that holds it.
                room = std::min(
                    label->width(), label->parentWidget()->contentsRect().right() + 1 - label->x());
            }
            text = text.trimmed();
            if (text.isEmpty() || text.front().isDigit())
                continue;
            ++checked;
            const QString where = widget->objectName() + QStringLiteral(": ") + text;
            if (pseudo)
                QVERIFY2(!plainWord.match(text).hasMatch(), qPrintable(where));
            const qreal width = QFontMetricsF(widget->font()).horizontalAdvance(text);
            QVERIFY2(width <= room, qPrintable(where + QStringLiteral(" is wider than its box")));
        }
        QVERIFY(checked >= 8);

        // A field's caption ("Winkel", "Ángulo") keeps a visible gap before the field.
        for (const auto& [caption, field] :
            { std::pair { "Label5", "Text1(0)" }, std::pair { "Label6", "Text1(1)" } }) {
            auto* label = form.findChild<QLabel*>(QLatin1String(caption));
            auto* input = form.findChild<QWidget*>(QLatin1String(field));
            QVERIFY(label && input);
            const qreal end = label->x() + label->contentsRect().left()
                + QFontMetricsF(label->font()).horizontalAdvance(label->text().trimmed());
            QVERIFY2(input->x() - end >= 3 * form.Zoom(),
                qPrintable(label->text()
                    + QStringLiteral(" ends %1 px before its field").arg(input->x() - end)));
        }

        // The frame's caption stands on its top line: the frame's left edge rises to the
        // caption's middle, and nothing is drawn across the frame under the caption.
        auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame2"));
        QVERIFY(frame);
        const QImage picture = frame->grab().toImage().scaled(frame->size());
        const QFontMetrics metrics(frame->font());
        const int middle = metrics.height() / 2, under = metrics.height() + 1;
        const int window = qGray(frame->palette().color(QPalette::Window).rgb());
        auto darkIn = [&](int y, int from, int to) {
            int dark = 0;
            for (int x = from; x < to; ++x)
                dark += qGray(picture.pixel(x, y)) < window - 20;
            return dark;
        };
        for (int y = middle + 3; y <= under; ++y)
            QVERIFY2(darkIn(y, 0, 2) > 0, qPrintable(QStringLiteral("no left edge at %1").arg(y)));
        const int right = picture.width() - 8;
        QCOMPARE(darkIn(under * picture.height() / frame->height(), 8, right), 0);
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
