// Marks a text the user reads, so that the window and the page can show it in the user's language.
// The arithmetic links no toolkit: here the mark stands for the text itself, under the name Qt's
// translation tools look for, spelled exactly as Qt spells it so that either definition may come
// first. A view looks the text's translation up under the same context.
#pragma once

#ifndef QT_TRANSLATE_NOOP
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the tools find the texts by this macro's name
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
