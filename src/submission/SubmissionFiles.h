#pragma once

#include "platform/Failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

/// The system calls through which the submission files are written, for the tests' injected
/// failures.
enum class FileOp { Create, Write, Sync, Close, Rename };

/// Called before each system call on a submission file with the call and the file's final
/// path; an answer other than 0 is taken as that call failing with that errno.
using FileFaultHook = std::function<int(FileOp op, const QString& path)>;
void SetFileFaultHook(FileFaultHook hook);

/// A failed commit after some files had already replaced their namesakes.
struct CommitFailure : Failure
{
    QStringList replaced; ///< names of the files already in place
    CommitFailure(const Failure& f, QStringList names)
        : Failure(f)
        , replaced(std::move(names))
    {
    }
};

/// The files of one run, written under temporary names in the folder and renamed onto their
/// own names together at the end, so that a failed run leaves the folder as it was. Every
/// failure of the system throws Failure(System, errno, its text).
class SubmissionFiles
{
public:
    explicit SubmissionFiles(const QString& folder);
    /// Removes every temporary file not yet committed.
    ~SubmissionFiles();
    SubmissionFiles(const SubmissionFiles&) = delete;
    SubmissionFiles& operator=(const SubmissionFiles&) = delete;

    /// Starts the next file, named name in the folder; its lines follow.
    void StartFile(const QString& name);
    /// Writes one line of the current file and its CR LF.
    void WriteLine(const QByteArray& line);
    /// Overwrites bytes at an offset of every file (all lines written so far stay).
    void Overwrite(qint64 offset, const QByteArray& bytes);
    int FileCount() const { return static_cast<int>(m_files.size()); }

    /// Writes out, syncs and closes every file, then gives each its own name, replacing a file
    /// of that name. A rename that fails after others succeeded throws CommitFailure.
    void Commit();
    /// Drops every temporary file.
    void Discard();

private:
    struct File
    {
        QString name;
        QString finalPath;
        QString tempPath;
        int fd = -1;
    };
    void flush();
    void writeAll(File& file, const char* data, qint64 size, qint64 offset);
    [[noreturn]] void fail(int error) const;

    QString m_folder;
    std::vector<File> m_files;
    QByteArray m_buffer; // unwritten bytes of the current file
    qint64 m_written = 0; // bytes of the current file on disk
};
