#pragma once
// Base fixture of the workplace, contract and schedule record tests. Rows of
// tables that other record classes own are written with plain SQL.
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"
#include "support/DbFixture.h"
#include "support/TwoWorkstations.h"
#include <QStringList>
#include <initializer_list>
#include <string>
#include <utility>

class WorkplaceTest : public DbTest {
protected:

    static void workplace(const QString& code, const QString& name, const QString& type = "1",
                          const QString& database = "QVSOCSD")
    {
        put("IMCUSTMT", {{"CUSTCD", code}, {"CUSTYP", type}, {"CUSTNM", name}, {"ADDRS1", "addr " + code},
                         {"TELNO1", "02-" + code}, {"CONTA1", "contact " + code}},
            database);
    }
    static void code(const QString& group, const QString& code, const QString& name)
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
    }
    static void user(const QString& id, const QString& name)
    {
        put("IMUSERMT", {{"USERID", id}, {"USERNM", name}, {"USETYP", "Y"}});
    }
    // An item of the item master, keyed by the four-digit year.
    static void item(const QString& year, const QString& code, const QString& name, const QString& amount,
                     const QString& insurance)
    {
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMAMT", amount},
                         {"INSAMT", insurance}, {"ROOMCD", "R" + code}, {"SLIPCD", "S1"}, {"RSLTYP", "N"},
                         {"SPCCOD", "SP"}, {"TUBCOD", "TB"}});
    }


};
