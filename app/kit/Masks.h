#pragma once
// Masked edits that show a stored digit text with its dashes: dates
// "####-##-##", postal codes "###-###", business numbers "###-##-#####" and
// resident numbers "######-#######". A stored "19800101" shows as "1980-01-01".
// A date edit refuses a date that does not exist: leaving it with one typed (or
// a date only partly typed) empties it, says so and puts the focus back on it.
class QLineEdit;
class QString;

namespace kit {

enum class Mask { Date, Postal, Business, Resident };

void SetMask(QLineEdit* edit, Mask mask);

// The digits of a masked date edit's text ("1980-01-01" gives "19800101"):
// whether they are empty or a whole date that exists.
bool IsEmptyOrRealDate(const QString& text);

}  // namespace kit
