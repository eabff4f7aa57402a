// Fuzz target: the admin player form of korvo-server (the body of POST /admin/seed and the file
// content/localserver/new-player.json). A text that is no JSON is left alone; a form is either
// refused with a FormError or read, and a read form written and read again gives the same form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "PlayerForm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const nlohmann::json form = nlohmann::json::parse(fuzz::AsText(data, size), nullptr, false);
    if (form.is_discarded()) return 0;
    static const localserver::PlayerForm base =
        localserver::ReadPlayerForm({{"decks", nlohmann::json::array()}}, localserver::PlayerForm{});
    localserver::PlayerForm read;
    try {
        read = localserver::ReadPlayerForm(form, base);
    } catch (const localserver::FormError&) {
        return 0;
    }
    const nlohmann::json written = localserver::WritePlayerForm(read);
    if (localserver::WritePlayerForm(localserver::ReadPlayerForm(written, localserver::PlayerForm{})) !=
        written)
        std::abort();
    return 0;
}
