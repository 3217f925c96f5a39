#pragma once
// The birth century of a resident registration number: its seventh character
// (the sex and century digit) is "3" or "4" for citizens and "7" or "8" for
// foreign residents born from 2000 on; every other character reads as the 1900s.
// The screens' age routines and the statements that compute an age in the
// database both take the rule from here.
#include <QString>
#include <QStringList>

namespace resident {

// The seventh characters that mark a birth from 2000 on.
const QStringList& digitsOf2000s();

// "20" for those characters, "19" for any other text.
QString birthCentury(const QString& seventh);

}  // namespace resident
