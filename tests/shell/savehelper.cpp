// Saves through the program's own writer as whoever runs it: save_helper <file> <text> [<call>
// <nth>]. The text "-" is read from standard input. With a call named, the nth such system call
// prints "held" and waits for ever, so that a test can kill the save at that point.
// Prints the error and exits with 1 when the save fails.
#include "shell/textfile.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

class HeldCalls : public textfile::SystemCalls {
public:
    HeldCalls(const char *call, int nth)
        : m_call(call)
        , m_nth(nth) {}

    ssize_t pwrite(int fd, const void *data, size_t size, off_t offset) override {
        hold("pwrite");
        return SystemCalls::pwrite(fd, data, size, offset);
    }
    ssize_t write(int fd, const void *data, size_t size) override {
        hold("write");
        return SystemCalls::write(fd, data, size);
    }
    int fsync(int fd) override {
        hold("fsync");
        return SystemCalls::fsync(fd);
    }
    int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) override {
        hold("linkat");
        return SystemCalls::linkat(fromFolder, from, toFolder, to, flags);
    }
    int rename(const char *from, const char *to) override {
        hold("rename");
        return SystemCalls::rename(from, to);
    }

private:
    void hold(const char *call) {
        if (std::strcmp(call, m_call) != 0 || ++m_count != m_nth)
            return;
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        for (;;)
            ::pause();
    }

    const char *m_call;
    int m_nth;
    int m_count = 0;
};

} // namespace

int main(int argc, char **argv) {
    if (argc != 3 && argc != 5) {
        std::fputs("usage: save_helper <file> <text> [<call> <nth>]\n", stderr);
        return 2;
    }
    QByteArray text(argv[2]);
    if (text == "-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return 2;
        text = in.readAll();
    }
    HeldCalls calls(argc == 5 ? argv[3] : "", argc == 5 ? std::atoi(argv[4]) : 0);
    const QString error = textfile::writeWholeFileUsing(calls, QFile::decodeName(argv[1]), text);
    if (!error.isEmpty()) {
        std::fputs(error.toLocal8Bit().constData(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    return 0;
}
