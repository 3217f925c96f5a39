#include "platform/report/Layout.h"
#include "Support.h"

#include <gtest/gtest.h>

using namespace report;
using reporttest::resultRows;

namespace {

Document sampleDocument(int rows, int textRow)
{
    auto form = samples::makeResultList();
    samples::fillResultList(*form, reporttest::sampleHeader(), RowSource::fromRows(resultRows(rows, textRow)));
    LayoutOptions o;
    o.printTime = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
    return layout(*form, o);
}

}  // namespace

TEST(SampleResultList, Dump)
{
    const Document d = sampleDocument(40, 3);
    printf("%s\n", qPrintable(d.dump()));
}
