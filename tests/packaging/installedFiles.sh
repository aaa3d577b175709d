# The files an installed Kvarbit consists of, one path a line, sorted as `LC_ALL=C sort` does:
# installed_files PREFIX APPLICATION_ID
installed_files() {
    local prefix=$1 id=$2 size
    echo "$prefix/bin/kvarbit"
    echo "$prefix/bin/kvarbit-pictures"
    echo "$prefix/share/applications/$id.desktop"
    echo "$prefix/share/doc/kvarbit/changelog.gz"
    echo "$prefix/share/doc/kvarbit/copyright"
    for size in 128 16 22 24 256 32 48 64; do echo "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"; done
    echo "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    echo "$prefix/share/man/man1/kvarbit-pictures.1.gz"
    echo "$prefix/share/man/man1/kvarbit.1.gz"
    echo "$prefix/share/man/ru/man1/kvarbit-pictures.1.gz"
    echo "$prefix/share/man/ru/man1/kvarbit.1.gz"
    echo "$prefix/share/metainfo/$id.metainfo.xml"
}

# Every file under a folder, as absolute paths below PREFIX: files_under FOLDER PREFIX
files_under() { (cd "$1" && find . ! -type d | sed "s|^\.|$2|" | LC_ALL=C sort); }
