#pragma once
// The files an import of outside files must refuse whole, with a message and
// nothing taken: what is in them (no bytes, binary noise, another code, a line
// of a million characters, given by the test) and the files that cannot be read
// whole (a folder in the file's place, no file, a file its account may not read,
// a read that fails midway). A test lists what its reader says to each.
#include "support/FullDisk.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

struct BadFile {
    enum Kind { Content, Folder, Missing, Unreadable, FailsMidway };
    QString name;
    Kind kind = Content;
    QByteArray bytes;  // Content: the file; Unreadable, FailsMidway: a good file
    QString said;      // a part of the message the clerk is shown
};

// Bytes of no text (a fixed sequence, the same in every run).
QByteArray binaryNoise(int size = 4096);
// The text in UTF-16, little-endian with its byte-order mark.
QByteArray utf16(const QString& text);

// The files that cannot be read whole, with the texts every reader shows for
// them; `good` is a file the reader takes, longer than 1,000 bytes (the read
// fails after 1,000).
QList<BadFile> filesNotReadWhole(const QByteArray& good);

// Puts `file` as `fileName` into a new folder of its own under `parent` and
// returns its path; the reads of that folder go wrong as the file's kind says
// while *guard lives.
QString placeBadFile(const BadFile& file, const QString& parent, const QString& fileName,
                     std::unique_ptr<BadReads>* guard);
