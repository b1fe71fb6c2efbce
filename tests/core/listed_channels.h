// A list's channels as the tests write them down, frequencies in microhertz, so that whole lists
// compare at once and a difference prints readably.
#pragma once

#include "core/channel_list.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corvell {

struct ListedChannel {
    std::int64_t line;
    std::int64_t number;
    std::string name;
    std::int64_t receive;
    std::optional<std::int64_t> transmit;
    friend bool operator==(const ListedChannel&, const ListedChannel&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ListedChannel& c) {
        out << "line " << c.line << ": channel " << c.number << " \"" << c.name << "\" receive "
            << c.receive << " transmit ";
        return c.transmit ? out << *c.transmit : out << "none";
    }
};

inline std::vector<ListedChannel> channelsOf(const ChannelList& list) {
    std::vector<ListedChannel> channels;
    forEachChannel(list, [&channels](const Channel& c) {
        channels.push_back({c.line, c.number, std::string(c.name), c.receive.microhertz,
                            c.transmit ? std::optional(c.transmit->microhertz) : std::nullopt});
        return true;
    });
    return channels;
}

// GoogleTest finds it beside ListProblem when a comparison of problems fails.
inline void PrintTo(const ListProblem& p, std::ostream* out) {
    *out << "line " << p.line << ": " << p.reason;
}

} // namespace corvell
