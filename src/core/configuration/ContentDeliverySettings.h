#pragma once
// One storage bucket of the content-delivery service. The access token is a secret: it goes into
// the Authorization header and nowhere else (never into a log).
#include <string>

struct ContentDeliverySettings {
    std::string projectID;
    std::string bucketID;
    std::string environment;
    std::string bucketAccessToken;

    const std::string& ProjectID() const { return projectID; }
    const std::string& BucketID() const { return bucketID; }
    const std::string& Environment() const { return environment; }
    const std::string& BucketAccessToken() const { return bucketAccessToken; }

    // HTTP Basic authorization with an empty user name and the access token as password:
    // "Basic " + Base64(":" + bucketAccessToken).
    std::string AuthorizationValue() const;
};
