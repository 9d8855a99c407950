// The test site, for network_test.lua.
#include "binding/core/api.h"
#include "support/scripts.h"
#include "support/servers.h"

namespace {

using support::Servers;

// Each function looks up the Servers instance when a script calls it, not when the table is built.
// url joins its path to the base unchanged and adds no slash.
const support::TestApi site([](binding::Api& api) {
    api.define<Servers>("Site")
        .function("url", [](const std::string& path) { return Servers::instance().http + path; })
        .function("handshakeUrl", [] { return Servers::instance().handshakeUrl; })
        .function("socketPort", [] { return Servers::instance().socketPort; })
        .function("nextSighting", [] { return Servers::instance().nextSighting(); });
});

}  // namespace
