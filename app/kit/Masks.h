#pragma once
// Masked edits that show a stored digit text with its dashes: dates
// "####-##-##", business numbers "###-##-#####" and resident numbers
// "######-#######"; a stored "19800101" shows as "1980-01-01". A postal code
// edit takes digits only, shown as fmt::PostalCode shows them: "123456" as
// "123-456", a five-digit "04524" as it is.
// A date edit refuses a date that does not exist: leaving it with one typed (or
// a date only partly typed), or pressing Enter in it, empties it, says so and
// puts the focus back on it. A date set by the program is left as it is.
class QLineEdit;
class QString;

namespace kit {

enum class Mask { Date, Postal, Business, Resident };

void SetMask(QLineEdit* edit, Mask mask);

// For a screen that takes a masked date edit's date while the clerk stays in
// it (a key that moves a row on): false, with the edit refused as above, when
// it holds a typed date that does not exist.
bool TakeTypedDate(QLineEdit* edit);

// The digits of a masked date edit's text ("1980-01-01" gives "19800101"):
// whether they are empty or a whole date that exists.
bool IsEmptyOrRealDate(const QString& text);

}  // namespace kit
