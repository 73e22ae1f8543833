#pragma once
// What the window tests ask of the operating system, where systems differ:
// a file a reader blocks on, the files opened in a folder, and where Qt's
// file dialog keeps its history. The tests read alike on every system.
#include <QFile>
#include <QString>
#include <QStringList>

#ifndef _WIN32
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

// Windows folders hold no named pipes.
#ifdef _WIN32
inline constexpr bool HasNamedPipes = false;
#else
inline constexpr bool HasNamedPipes = true;
#endif

// Makes a named pipe with no writer at `path`: whoever opens it to read
// blocks. False when it could not be made, and always where HasNamedPipes is
// false.
inline bool MakeNamedPipe(const QString& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

// The files opened in one folder from its construction on, by name. Seen on
// Linux (inotify); elsewhere nothing is seen and Opened() stays empty.
class FileOpenings {
public:
    explicit FileOpenings(const QString& folder) {
#ifdef __linux__
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0 && inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) < 0) {
            ::close(watch_);
            watch_ = -1;
        }
#else
        (void)folder;
#endif
    }
    ~FileOpenings() {
#ifdef __linux__
        if (watch_ >= 0) ::close(watch_);
#endif
    }
    FileOpenings(const FileOpenings&) = delete;
    FileOpenings& operator=(const FileOpenings&) = delete;

    // False when the watch could not be set up where there is one.
    bool IsValid() const {
#ifdef __linux__
        return watch_ >= 0;
#else
        return true;
#endif
    }

    // The files opened or read since the last call (folders left out).
    QStringList Opened() {
        QStringList opened;
#ifdef __linux__
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(watch_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0 && !(event->mask & IN_ISDIR)) opened << QString::fromLocal8Bit(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
#endif
        return opened;
    }

private:
#ifdef __linux__
    int watch_ = -1;
#endif
};
