#pragma once
// The code-table rows that belong to the program rather than to an installation:
// the group list (group "GP1") of the groups the screens name, the checkup kinds
// the workplace screen offers, the names of the visit states, and the counters
// with a fixed key. A new database
// gets them at its first start; the codes inside the other groups are the
// department's own and are kept on the base-code screen.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

namespace db {
class Session;
}

struct SystemCode {
    const char* GRPCOD;
    const char* DTLCOD;
    const char* DTLNME;  // UTF-8
    const char* DTLSEQ;
};

std::span<const SystemCode> SystemCodes();

// Writes the rows of SystemCodes into IMOCODMT on the given connection when that
// table is among the ones just created (Schema::FirstFill); otherwise nothing.
void FillSystemCodes(db::Session& s, const QStringList& created);

// The name of a code group as its group row gives it ("IND" -> "표준산업분류"); the
// program's own name when the row is gone; else the code.
QString CodeGroupName(const QString& GRPCOD);

// Whether the group has a code in use.
bool CodeGroupHasCodes(const QString& GRPCOD);

// The line that tells where a group's codes are kept:
// "코드 메뉴의 기초코드에서 표준산업분류(IND) 코드를 등록하세요."
QString FillCodeGroupHint(const QString& GRPCOD);

// A refusal about a coded field, with the hint added when its group has no code in use.
QString WithCodeGroupHint(const QString& message, const QString& GRPCOD);

// A coded value a save needs: what it holds, the refusal when it is empty
// ("판정코드가 없습니다."), the code group it is picked from and the control it is
// picked in.
struct NeededCode {
    QString value;
    const char* message;
    const char* group;  // none when the codes come from no code group of their own
    const char* control;
};
struct MissingCode {
    QString message;  // with the group's hint when that group has no code in use
    QString control;
    explicit operator bool() const { return !message.isEmpty(); }
};
// The first needed code that is empty; none (false) when each holds a code.
MissingCode FirstMissingCode(std::initializer_list<NeededCode> codes);
