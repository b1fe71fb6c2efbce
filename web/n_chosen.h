// An N a dialog lets the user take, as the page reads it: the N and the mode it is for, or null
// while there is none to take. Every dialog that hands an N to the window answers with it.
#pragma once

#include "rules/n_in_mode.h"
#include "web/json.h"

#include <optional>
#include <string>

namespace corvell::web {

inline std::string chosen(std::optional<rules::NInMode> n) {
    if (!n) {
        return "null";
    }
    return Object().add("n", number(n->n)).add("mode", number(n->mode)).done();
}

} // namespace corvell::web
