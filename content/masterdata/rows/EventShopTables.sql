-- The running event-shop schedule (2024-01-01 00:00 JST to 2050-01-01 00:00 JST): a free gift
-- (shop 1301, first purchase free) and a trend event pack (shop 1302).
INSERT INTO master_event_shop_schedules (id, enable, generation, name, promotion_asset_name, start_time, end_time) VALUES
    (1, 1, '1', 'Spring Festival Shop', 'promotion_event_shop_1', 1704034800, 2524575600);

INSERT INTO master_event_shops (id, enable, generation, schedule_id, shop_id, is_trend, is_first_time_free) VALUES
    (1, 1, '1', 1, 1301, 0, 1),
    (2, 1, '1', 1, 1302, 1, 0);
