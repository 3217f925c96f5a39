#pragma once
// The file of a doctor's or dentist's stamp picture in the logo folder.
#include <QString>

namespace stamppicture {

// G_LogoDir + code + ".jpg" for a code of ASCII letters and digits only; empty for
// any other code (empty, or one that could name a file outside the folder).
QString PathOf(const QString& code);

}  // namespace stamppicture
