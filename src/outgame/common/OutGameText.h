/*
 * Ties each text key to a name the compiler checks, and each key with arguments to a method that
 * takes them. Such an object sets Key once in its constructor; its GetLocalizedString pairs the
 * value with the argument's name and hands the pair to GameTextBase for the lookup. Plain keys are
 * bare strings that the caller passes to a lookup such as GetOutGameLocalizedString.
 */
#pragma once
// The keys of the out-game string table that the common popups name in code. A key without named
// arguments is a constant; a key with named arguments is an object whose GetLocalizedString takes
// exactly its arguments, in order, and names them.
#include <string>

#include "outgame/ui/text/GameTextBase.h"

class OutGameText {
  public:
    // Each plain constant's value repeats its own name, so a renamed key must change in both
    // places and in the table.
    static constexpr const char* KEY_COMMON_INFO = "KEY_COMMON_INFO";
    static constexpr const char* KEY_COMMON_YES = "KEY_COMMON_YES";
    static constexpr const char* KEY_COMMON_NO = "KEY_COMMON_NO";
    static constexpr const char* KEY_ERROR_TITLE = "KEY_ERROR_TITLE";
    static constexpr const char* KEY_INTERRUPTIONCONFIRM_POPUP_SOLO1_TEXT =
        "KEY_INTERRUPTIONCONFIRM_POPUP_SOLO1_TEXT";
    static constexpr const char* KEY_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT =
        "KEY_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT";
    static constexpr const char* KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT =
        "KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT";
    static constexpr const char* KEY_TERMS_OF_SERVICE_URL = "KEY_TERMS_OF_SERVICE_URL";
    static constexpr const char* KEY_PRIVACY_POLICY_URL = "KEY_PRIVACY_POLICY_URL";
    static constexpr const char* KEY_NEWS_URL = "KEY_NEWS_URL";
    static constexpr const char* KEY_SUPPORT_URL = "KEY_SUPPORT_URL";
    static constexpr const char* KEY_SELECTBOX_GET_TITLE = "KEY_SELECTBOX_GET_TITLE";
    static constexpr const char* KEY_SELECTBOX_GET_DESCRIPTION = "KEY_SELECTBOX_GET_DESCRIPTION";

    class Class_KEY_BULK_DOWNLOAD_BODY : public OutGameTextBase {
      public:
        Class_KEY_BULK_DOWNLOAD_BODY() { Key = "KEY_BULK_DOWNLOAD_BODY"; }
        std::string GetLocalizedString(const std::string& downloadSize) const {
            // The qualifier is needed: the one-string method here hides the base's method of the
            // same name.
            return GameTextBase::GetLocalizedString({{"downloadSize", downloadSize}});
        }
    };
    class Class_KEY_INITIALIZATION_FAILED_LABEL : public OutGameTextBase {
      public:
        Class_KEY_INITIALIZATION_FAILED_LABEL() { Key = "KEY_INITIALIZATION_FAILED_LABEL"; }
        std::string GetLocalizedString(const std::string& errorCode) const {
            return GameTextBase::GetLocalizedString({{"errorCode", errorCode}});
        }
    };
    // One count argument.
    class CountText : public OutGameTextBase {
      public:
        // The key comes from the derived class, so keys that need just a count differ by one
        // constructor argument.
        explicit CountText(const char* key) { Key = key; }
        std::string GetLocalizedString(const std::string& count) const {
            return GameTextBase::GetLocalizedString({{"count", count}});
        }
    };
    // Receives the resumes left: a limit of 3 with 1 used gives "2".
    class Class_KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT : public CountText {
      public:
        Class_KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT()
            : CountText("KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT") {}
    };
    // Receives one less than the solo text, so the same 1 used of 3 gives "1".
    class Class_KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT : public CountText {
      public:
        Class_KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT()
            : CountText("KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT") {}
    };
    class Class_KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT : public CountText {
      public:
        Class_KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT()
            : CountText("KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT") {}
    };

    // The experience bonus of a quest result; Rate is the multiplier (1.5 for +50 %).
    class Class_KEY_RESULT_EXP_UP : public OutGameTextBase {
      public:
        Class_KEY_RESULT_EXP_UP() { Key = "KEY_RESULT_EXP_UP"; }
        std::string GetLocalizedString(const std::string& rate) const {
            // The name is written Rate with a capital, unlike the other arguments here, and goes
            // to the base exactly so.
            return GameTextBase::GetLocalizedString({{"Rate", rate}});
        }
    };

    // Only declared here, so each object needs one definition in a source file; until that has
    // been initialized at start-up its Key may not be set, so other static initializers must not
    // use it.
    static const Class_KEY_BULK_DOWNLOAD_BODY KEY_BULK_DOWNLOAD_BODY;
    static const Class_KEY_RESULT_EXP_UP KEY_RESULT_EXP_UP;
    static const Class_KEY_INITIALIZATION_FAILED_LABEL KEY_INITIALIZATION_FAILED_LABEL;
    static const Class_KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT;
    static const Class_KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT;
    static const Class_KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT
        KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT;
};
