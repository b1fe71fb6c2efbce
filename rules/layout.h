// The whole layout, for the views and the page that draw it all: every form (the settings window,
// N from frequency and the channel plan), the entry's menu and the fonts that stand in for the
// design's.
#pragma once

#include "entry_menu.h"
#include "form.h"
#include "frequency_form.h"
#include "plan_form.h"
#include "settings_form.h"
#include "stand_in_fonts.h"
