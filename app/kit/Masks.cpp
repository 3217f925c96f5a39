#include "app/kit/Masks.h"

#include <QLineEdit>

namespace kit {

void SetMask(QLineEdit* edit, Mask mask)
{
    const char* text = "";
    switch (mask) {
    case Mask::Date: text = "0000-00-00;_"; break;
    case Mask::Postal: text = "000-000;_"; break;
    case Mask::Business: text = "000-00-00000;_"; break;
    case Mask::Resident: text = "000000-0000000;_"; break;
    }
    edit->setInputMask(QLatin1String(text));
}

}  // namespace kit
