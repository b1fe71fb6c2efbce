// The "N from frequency" dialog's form: a channel frequency and its loop typed in, N and what it
// gives shown.
#pragma once

#include "rules/form.h"

namespace corvell::layout {

const Form& frequencyDialog();

} // namespace corvell::layout
