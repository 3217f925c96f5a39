/*
 * Runs each partial update against a freshly reserved visit and compares every column of the row
 * before and after, so that a column written by mistake shows as well as one left out.
 */
#include "VisitFixture.h"

void VisitTest::checkPartialUpdates(const std::vector<PartialUpdate>& cases)
{
    const QStringList all = dataColumns("IMRESVMT") + QStringList{"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};
    const QStringList edit = {"EDTDAT", "EDITID", "EDITIP"};
    for (const PartialUpdate& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        reserve("P0001");
        // The second round differs from the first in EXMSEQ alone, so an update that forgets the
        // round in its condition changes this row too.
        reserve("P0001", {{"EXMSEQ", "2"}});
        exec("QVSOCSD", "UPDATE IMRESVMT SET EDTDAT = 'old', EDITID = 'OLD', EDITIP = 'old'");
        const QStringList before = row("QVSOCSD", "IMRESVMT", all, visitOf("P0001"));
        const QStringList otherBefore = row("QVSOCSD", "IMRESVMT", all, visitOf("P0001", kDay, "2"));
        // The key and ORDDAT equal those of the stored visit, so the call finds it, while the
        // other columns get values made from tag "n" instead of "01". A numeric column at index i
        // becomes 111000 + i, as 'n' has code 110.
        const IMRESVMTRow fresh = fittingRow<IMRESVMTRow>("n", {{"PATNUM", "P0001"},
                                                                {"EXMDAT", kDay},
                                                                {"EXMSBK", "1"},
                                                                {"EXMTYP", "1"},
                                                                {"EXMKND", "01"},
                                                                {"EXMSEQ", "1"},
                                                                {"ORDDAT", kDay}});
        c.call(fresh);
        const QStringList after = row("QVSOCSD", "IMRESVMT", all, visitOf("P0001"));
        for (int i = 0; i < all.size(); ++i) {
            const QString& col = all[i];
            if (c.cols.contains(col)) {
                // The value in the passed row is expected unless the case names another for the
                // column.
                QString want = columnOf(fresh, col.toLatin1().constData());
                for (const auto& [name, value] : c.expected)
                    if (name == col)
                        want = value;
                EXPECT_EQ(after[i], want) << c.name << " " << col.toStdString();
            } else if (edit.contains(col)) {
                // Checks both directions: with stamps set, all three edit columns must have left
                // their old values, otherwise none may have.
                EXPECT_EQ(after[i] != before[i], c.stamps) << c.name << " " << col.toStdString();
            } else {
                EXPECT_EQ(after[i], before[i]) << c.name << " " << col.toStdString();
            }
        }
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", all, visitOf("P0001", kDay, "2")), otherBefore) << c.name;
    }
}
