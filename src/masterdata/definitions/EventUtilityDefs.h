#pragma once
// Enumerations of the time-limited events; the out-game screens' EventUtility brings them in with
// `using`.
namespace EventUtilityDefs {

// Where the JST game clock stands in a chance lottery's periods.
enum class TimeRemainType : int {
    OutOfPeriod = 0,           // before the start, or from the end of the exchange period on
    EventPeriod = 1,           // drawing: from the start to before the end
    RewardExchangePeriod = 2,  // exchange only: from the end to before the end of the exchange period
};

}  // namespace EventUtilityDefs
