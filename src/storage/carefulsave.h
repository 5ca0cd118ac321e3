#pragma once

#include <QString>
#include <functional>
#include <memory>

class QIODevice;

namespace korvane {

class TBexBinaryStreamData;
class TBexTagConsumer;

// Outcome of saving a file. The numbers are those the aquarium save has
// always reported: 0 saved, 1 not saved because no backup copy could be
// made (nothing was written), -1 the save failed and the previous file is
// kept.
enum class SaveResult : int { Saved = 0, NoBackup = 1, Failed = -1 };

// Outcome of loading a file; a failure has been reported to the user.
enum class LoadResult { Loaded, Failed };

// Writes the bytes of a file into the device it is given; may throw a
// std::exception (its text is reported).
using DeviceWriter = std::function<void(QIODevice &device)>;
// Checks the complete new content (in the named temporary file) before it
// replaces the previous file; false keeps the previous file.
using WrittenFileCheck = std::function<bool(const QString &temporaryFile)>;

// What became of one careful write.
struct WriteOutcome {
    enum class Status {
        Written,       // the target holds the new content
        WriteFailed,   // the temporary file could not be created or written
        CheckFailed,   // the check refused the new content
        ReplaceFailed, // the new content could not take the target's place
    };
    Status status = Status::Written;
    QString error; // the reason, for the user (empty when written or refused by the check)
    bool written() const { return status == Status::Written; }
};

// The one way this program writes a file. The content goes into a temporary
// file beside the real target (a symbolic link is followed to the file it
// names, so the link stays a link), is flushed to the disk and, after the
// optional check, replaces the target by a rename. The target keeps its
// permissions. A target with more than one hard link is updated in place
// from the finished temporary file instead, so that every name of it sees
// the new content; should that copy fail, the previous content is written
// back. Whatever fails, the previous file stays as it was and no temporary
// file is left behind. A device or a pipe (nothing to keep, nothing to
// replace) is written directly; a folder is refused.
[[nodiscard]] WriteOutcome WriteFileCarefully(const QString &fileName, const DeviceWriter &write,
                                              const WrittenFileCheck &check = {});

// Copies a file with WriteFileCarefully; false when the source cannot be
// read or the copy not written.
[[nodiscard]] bool CopyFileCarefully(const QString &source, const QString &target,
                                     QString *error = nullptr);

// The file a name finally stands for: symbolic links are followed (also a
// link to a file that does not exist yet), the path made absolute.
QString ResolvedWriteTarget(const QString &fileName);

// A fresh name for a safety copy in folder (ending in "/"): the current day
// number times 100000 without decimals, a random number 0..9998 and ".TMP".
// Never the name of a file that exists.
QString SafetyCopyName(const QString &folder);

// The message shown when a save failed and the previous file was kept; the
// first placeholder is the safety copy, the second the file.
QString SaveFailedMessage(const QString &copyName, const QString &fileName);

// Saves a file guarded by a safety copy: the existing file is copied to a
// fresh SafetyCopyName in copyFolder, the new content is written with
// WriteFileCarefully, and the copy is deleted on success. On failure the
// file is brought back to the copy's content (should it differ), the copy
// stays, and SaveFailedMessage is shown. Settings, schedule, species files
// and the name database are saved this way.
[[nodiscard]] SaveResult SaveWithSafetyCopy(const QString &fileName, const QString &copyFolder,
                                            const DeviceWriter &write);

// Puts the content of copyName back into fileName unless it holds exactly
// those bytes already; true when fileName now holds them.
bool RestoreFromCopy(const QString &copyName, const QString &fileName);

// Reads a stored tree of the given kind from a file. A file that is missing,
// unreadable, damaged or of another kind is reported to the user with
// "Unbekanntes Datei-Format oder beschädigte Datei!". A consumer receives
// the tags while they are read (TBexBinaryStreamData::LoadFromFile).
[[nodiscard]] LoadResult LoadTreeOfKind(TBexBinaryStreamData &tree, const QString &fileName,
                                        const QString &applicationName,
                                        TBexTagConsumer *consumer = nullptr);

// Test seam: every device WriteFileCarefully writes into is first offered to
// this function, which may return a device that stands in front of it (for
// example one that fails part-way). An empty function removes the seam.
using WriteDeviceWrapper =
    std::function<std::unique_ptr<QIODevice>(const QString &target, QIODevice &file)>;
void SetWriteDeviceWrapper(WriteDeviceWrapper wrapper);

} // namespace korvane
