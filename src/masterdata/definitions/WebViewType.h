#pragma once
// The pages the web view popup shows: the value of master_web_view_urls.type, numbered as the
// back end numbers them.
enum class WebViewType : int {
    MoneyLaw = 1,
    TradeLaw = 2,
    Info = 3,
    Help = 4,
    TermsOfService = 5,
    PrivacyPolicy = 6,
    CopyRight = 7,
    Support = 8,
    NftAssist = 9,
    EndSupport = 10,
    ClosureInformation = 11,
};
