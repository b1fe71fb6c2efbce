// The whole layout, for the views and the page that draw it all: every form (the settings window,
// N from frequency and the channel plan), the entry's menu and the fonts that stand in for the
// design's.
#pragma once

#include "rules/entry_menu.h"
#include "rules/form.h"
#include "rules/frequency_form.h"
#include "rules/loop_form.h"
#include "rules/plan_form.h"
#include "rules/settings_form.h"
#include "rules/stand_in_fonts.h"
