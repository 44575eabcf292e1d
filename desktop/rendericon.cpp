// Writes the program's icon, drawn by the same code the program uses, as PNG files laid out as an
// icon theme: rendericon <directory> <size>... writes <directory>/<size>x<size>/apps/zembrick.png.
#include "tools/appicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: rendericon <directory> <size>...\n", stderr);
        return 2;
    }
    const QDir root(args.first());
    for (const QString &arg : args.mid(1)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "rendericon: not a size: %s\n", qPrintable(arg));
            return 2;
        }
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = root.filePath(dir + QStringLiteral("/zembrick.png"));
        if (!root.mkpath(dir) || !tools::appIconPixmap(size).save(path, "PNG")) {
            std::fprintf(stderr, "rendericon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
