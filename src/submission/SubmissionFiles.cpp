/*
 * Buffers the lines of the current file in memory, writes them with pwrite into temporary files
 * and renames the whole set onto the final names at the end. The buffer belongs to the last file
 * of the list, so starting the next file, patching and committing flush it first. An error leaves
 * as an exception; the temporary files then stay until Discard, which the destructor runs too. A
 * process-wide hook is asked before a file is created, written, synced, closed or renamed and can
 * supply the errno.
 */
#include "submission/SubmissionFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;

FileFaultHook& faultHook()
{
    // An empty function, the initial state, means that no failure is injected.
    static FileFaultHook hook;
    return hook;
}

// The errno injected for a call, or 0.
int injected(FileOp op, const QString& path)
{
    return faultHook() ? faultHook()(op, path) : 0;
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

Failure systemFailure(int error)
{
    return Failure(FailureSource::System, error, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

void SetFileFaultHook(FileFaultHook hook)
{
    faultHook() = std::move(hook);
}

SubmissionFiles::SubmissionFiles(const QString& folder)
    : m_folder(folder)
{
    // The flush test runs after a line is added, so the extra 4096 bytes let a line cross the 64
    // KB mark without reallocation: 65,535 + 615 = 66,150, below the 69,632 reserved.
    m_buffer.reserve(kBufferSize + 4096);
}

SubmissionFiles::~SubmissionFiles()
{
    Discard();
}

void SubmissionFiles::StartFile(const QString& name)
{
    flush();
    File file;
    file.name = name;
    file.finalPath = QDir(m_folder).filePath(name);
    if (const int error = injected(FileOp::Create, file.finalPath))
        fail(error);
    // A temporary name of the QSaveFile kind beside the final one; created afresh, never an
    // existing file.
    for (int attempt = 0; file.fd < 0; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(
                "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)]);
        file.tempPath = file.finalPath + QLatin1Char('.') + suffix;
        file.fd
            = ::open(nativePath(file.tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && (errno != EEXIST || attempt > 100))
            fail(errno);
    }
    m_files.push_back(std::move(file));
    m_written = 0;
}

void SubmissionFiles::WriteLine(const QByteArray& line)
{
    const qsizetype used = m_buffer.size();
    m_buffer.resize(used + line.size() + 2);
    char* out = m_buffer.data() + used;
    std::memcpy(out, line.constData(), static_cast<size_t>(line.size()));
    out[line.size()] = '\r';
    out[line.size() + 1] = '\n';
    if (m_buffer.size() >= kBufferSize)
        flush();
}

void SubmissionFiles::Overwrite(qint64 offset, const QByteArray& bytes)
{
    // Buffered bytes must reach the disk first, or a later flush would write over the patch.
    // m_written stays as it is, so further lines still go to the end.
    flush();
    for (File& file : m_files)
        writeAll(file, bytes.constData(), bytes.size(), offset);
}

void SubmissionFiles::Commit()
{
    flush();
    for (File& file : m_files) {
        int error = injected(FileOp::Sync, file.finalPath);
        if (!error && ::fsync(file.fd) != 0)
            error = errno;
        if (error)
            fail(error);
        error = injected(FileOp::Close, file.finalPath);
        const int fd = file.fd;
        // Cleared before the close, so that after a failure Discard does not close the same number
        // a second time.
        file.fd = -1;
        if (::close(fd) != 0 && !error)
            error = errno;
        if (error)
            fail(error);
    }
    // No rename starts until every file is synced and closed, so a full disk shows while the old
    // files are still in place.
    QStringList replaced;
    for (File& file : m_files) {
        int error = injected(FileOp::Rename, file.finalPath);
        if (!error
            && ::rename(nativePath(file.tempPath).constData(), nativePath(file.finalPath).constData()) != 0)
            error = errno;
        if (error) {
            // With nothing replaced yet, the final names are as they were, so a plain Failure is
            // enough.
            if (replaced.isEmpty())
                fail(error);
            throw CommitFailure(systemFailure(error), replaced);
        }
        file.tempPath.clear();
        replaced << file.name;
    }
    // The new names reach the disk with the folder; the files themselves already have. A
    // folder that cannot be synced (some file systems refuse) changes nothing written.
    const int dir = ::open(nativePath(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    m_files.clear();
}

void SubmissionFiles::Discard()
{
    for (File& file : m_files) {
        if (file.fd >= 0)
            ::close(file.fd);
        if (!file.tempPath.isEmpty())
            ::unlink(nativePath(file.tempPath).constData());
    }
    m_files.clear();
    m_buffer.clear();
}

void SubmissionFiles::flush()
{
    if (m_buffer.isEmpty() || m_files.empty())
        return;
    writeAll(m_files.back(), m_buffer.constData(), m_buffer.size(), m_written);
    m_written += m_buffer.size();
    m_buffer.resize(0); // keeps its room
}

void SubmissionFiles::writeAll(File& file, const char* data, qint64 size, qint64 offset)
{
    if (const int error = injected(FileOp::Write, file.finalPath))
        fail(error);
    while (size > 0) {
        // pwrite may take fewer bytes than asked; the loop goes on from where it stopped.
        const ssize_t n = ::pwrite(file.fd, data, static_cast<size_t>(size), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        // Without this a zero count would loop for ever.
        if (n == 0)
            fail(EIO);
        data += n;
        size -= n;
        offset += n;
    }
}

void SubmissionFiles::fail(int error) const
{
    throw systemFailure(error);
}
