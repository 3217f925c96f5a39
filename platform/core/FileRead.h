#pragma once
// Reading an outside file whole. QFile::readAll can hand back part of a file
// without setting an error (a file cut or shrunk while it is read, a failing
// device); here every read is checked and the bytes are counted against the
// size the file had when it was opened.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace qvs {

// The bytes of `f` (opened here when it is not open yet). False, with the
// clerk's reason in *error, when it cannot be opened (missing, a folder, not
// readable: each said in its own words), a read fails or it ends before its size.
bool readWholeFile(QFile& f, QByteArray* bytes, QString* error);

// readWholeFile for an import: false with the clerk's whole message in
// *message, naming the file: "파일을 읽을 수 없습니다: <path>\n<why>\n불러온 자료는 없습니다."
bool readImportFile(QFile& f, QByteArray* bytes, QString* message);

}  // namespace qvs
