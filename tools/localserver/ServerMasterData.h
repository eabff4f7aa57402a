#pragma once
// The master rows the back end's rules read, from the built master-data database (SQLCipher)
// opened read-only at start into the master tables' own row classes. For now the app settings
// of the stamina rule: minutes per refill (setting 3) and stamina per refill (setting 4).
#include <string>

namespace localserver {

struct StaminaSettings {
    double rechargeIntervalMinutes = 0;
    int rechargeValue = 0;
};

class ServerMasterData {
  public:
    // Reads the file under the password. False, and why in one line (naming the file, the table
    // or the setting), when the file is not a master database under that password or lacks a
    // table or row the rules read.
    bool Open(const std::string& path, const std::string& password, std::string* error);

    const StaminaSettings& Stamina() const { return stamina_; }

  private:
    StaminaSettings stamina_;
};

}  // namespace localserver
