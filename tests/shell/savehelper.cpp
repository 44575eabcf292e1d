// Saves through the program's own writer as whoever runs it: save_helper <file> <text>.
// Prints the error and exits with 1 when the save fails.
#include "shell/textfile.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fputs("usage: save_helper <file> <text>\n", stderr);
        return 2;
    }
    const QString error = textfile::writeWholeFile(QFile::decodeName(argv[1]), QByteArray(argv[2]));
    if (!error.isEmpty()) {
        std::fputs(error.toLocal8Bit().constData(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    return 0;
}
