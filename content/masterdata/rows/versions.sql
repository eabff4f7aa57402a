-- Versioned contents: the master data itself and the badge of the remote asset catalogue.
INSERT INTO versions (id, type, version) VALUES
    (1, 'masterdata', '1'),
    (2, 'android_asset', 'latest');
