#pragma once

#include <QByteArray>
#include <QString>

// Saving a small file that many copies of the program, on many machines, may
// read and save at the same moment (a class starting the program on one
// shared folder). A reader only ever finds the old file or the whole new one;
// nobody waits for anybody; and what a save that was killed left behind is
// removed by the next program that starts or saves there.
namespace replacing {

// Writes `data` to a new temporary file beside `path` and renames it over
// `path`, so that `path` is either the old file or the whole new one, and a
// link at `path` is replaced, not written through. The temporary file is
// locked while it is written, which tells the others it is not left over;
// the files killed saves left are removed first. Returns 0 or the errno of the step that failed; the temporary file is then
// removed.
int replaceFile(const QString &path, const QByteArray &data);

// Removes the temporary files beside `path` that no save is writing: those a
// killed save left. Where the folder takes no locks, only those untouched for
// some seconds. Also removes the empty files the earlier way of saving left.
void removeLeftTemporaries(const QString &path);

} // namespace replacing
