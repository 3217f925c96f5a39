#pragma once
// The data module: the shared statement of the screens' one-off statements
// (long-text updates and corrections that no record class offers).
#include "platform/db/Query.h"
#include <QObject>

class TQVDATMOD : public QObject {
    Q_OBJECT
public:
    explicit TQVDATMOD(QObject* parent = nullptr);
    // A fresh statement on the data path: the in-house session when the database
    // name is "QVSOCSD", else the database of that name. Values are bound by name.
    static db::Query Query4();
};

extern TQVDATMOD* QVDATMOD;
