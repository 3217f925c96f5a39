#pragma once
// The names clerks know columns by (the screens' labels), for the messages that
// name a field. A record's .cpp registers the captions of the columns its
// screens write:
//
//   const db::Captions IMPATBATCaptions("IMPATBAT", {{"PATNME", "수진자명"}, {"ADDRS2", "주소"}});
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace db {

struct Caption {
    const char* column;
    const char* caption;
};

class Captions {
public:
    Captions(const char* table, std::initializer_list<Caption> captions);
};

// The caption of the table's column; of the same column of another table when the
// table names none (a number column's conversion knows no table); empty when none.
QString fieldCaption(const QString& table, const QString& column);

// Every registered caption as (table, column, caption), for tests.
std::vector<std::pair<QString, Caption>> registeredCaptions();

}  // namespace db
