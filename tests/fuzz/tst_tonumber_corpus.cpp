// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// Runs the saved fuzzing corpus as a regression test: every input must still read the same
// as the reference reading.
#include "ToNumberCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestToNumberCorpus : public QObject {
    Q_OBJECT
private slots:
    void corpus_data();
    void corpus();
};

void TestToNumberCorpus::corpus_data()
{
    QTest::addColumn<QByteArray>("input");
    const QDir dir(QStringLiteral(BOWSHOT_FUZZ_CORPUS));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), "the corpus is empty");
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << file.readAll();
    }
}

void TestToNumberCorpus::corpus()
{
    QFETCH(QByteArray, input);
    const std::string_view text(input.constData(), std::size_t(input.size()));
    QVERIFY2(ToNumberAgrees(text),
        qPrintable(QStringLiteral("ToNumber %1, reference %2")
                       .arg(ToNumber(text))
                       .arg(ReferenceToNumber(text))));
}

QTEST_GUILESS_MAIN(TestToNumberCorpus)
#include "tst_tonumber_corpus.moc"
