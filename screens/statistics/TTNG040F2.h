#pragma once
// The printed form of the student checkup statistics: the table drawn as labels
// and lines on one A4 page, its value places reading "0,000".
#include <memory>
#include "platform/report/Form.h"

namespace tng040 {

std::unique_ptr<report::Form> MakeStudentForm();

}  // namespace tng040
