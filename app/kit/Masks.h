#pragma once
// Masked edits that show a stored digit text with its dashes: dates
// "####-##-##", postal codes "###-###", business numbers "###-##-#####" and
// resident numbers "######-#######". A stored "19800101" shows as "1980-01-01".
class QLineEdit;

namespace kit {

enum class Mask { Date, Postal, Business, Resident };

void SetMask(QLineEdit* edit, Mask mask);

}  // namespace kit
