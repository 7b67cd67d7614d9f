// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/SaveFile.h"

#include "scene/InstrumentText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>

namespace {

// Why a write failed: from the system's own reason where it gave one, else from what the
// folder and its disk say now.
SaveFailure WhyNotWritten(const QFileInfo& file, qint64 size, bool opened, int error)
{
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists() || !folder.isDir() || error == ENOENT || error == ENOTDIR)
        return SaveFailure::NoFolder;
    // The folder would take a new file, but the old one may not be changed.
    if (!opened && file.exists() && !file.isWritable() && folder.isWritable())
        return SaveFailure::ReadOnlyFile;
    if (error == EACCES || error == EPERM || error == EROFS)
        return SaveFailure::NoPermission;
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return SaveFailure::NoRoom;
    if (!opened && (!folder.isWritable() || (file.exists() && !file.isWritable())))
        return SaveFailure::NoPermission;
    const QStorageInfo disk(folder.absoluteFilePath());
    if (disk.isValid() && disk.bytesAvailable() < size + 4096)
        return SaveFailure::NoRoom;
    return opened ? SaveFailure::Other : SaveFailure::NoPermission;
}

} // namespace

std::string WriteWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo file(path);
    const bool oldThere = file.exists();
    // Written beside the file and moved over it once whole: a failure leaves the old one.
    QSaveFile out(path);
    errno = 0;
    const bool opened = out.open(QIODevice::WriteOnly);
    int error = errno;
    if (opened) {
        errno = 0;
        // The last bytes sit in the file's buffer until it is flushed, and the toolkit moves the
        // new file over the old one even when that flush fails (a full disk): so it is flushed
        // here, and only a file that took every byte is moved.
        if (out.write(bytes) == bytes.size() && out.flush() && out.commit())
            return {};
        error = errno;
        out.cancelWriting();
    }
    return SaveFailureText(
        WhyNotWritten(file, bytes.size(), opened, error), file.fileName().toStdString(), oldThere);
}

void AskWhereToSave(QWidget* parent, const QString& title, const QString& fileName,
    const QString& filter, const QString& suffix, std::function<void(const QString&)> chosen)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    auto* dialog = new QFileDialog(parent, title, QDir(folder).filePath(fileName), filter);
    dialog->setObjectName(QStringLiteral("SaveFileDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    // The toolkit's own dialog: the same on every desktop, and one that tests can answer.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
        [chosen = std::move(chosen)](const QString& path) { chosen(path); });
    dialog->open();
}
