#include "core/configuration/ContentDeliverySettings.h"

#include "engine/crypto/Base64.h"

std::string ContentDeliverySettings::AuthorizationValue() const {
    return "Basic " + engine::crypto::Base64Encode(":" + bucketAccessToken);
}
