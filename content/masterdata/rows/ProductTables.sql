-- Shops and products. Running sales periods are 2024-01-01 00:00 JST to 2050-01-01 00:00 JST.
INSERT INTO master_shop_types (id, key, name) VALUES
    (1, 'daily', 'Daily'), (2, 'limited', 'Limited'), (3, 'gem', 'Gem'), (4, 'character', 'Character'),
    (5, 'gacha', 'Gacha'), (6, 'supply_box', 'Supply Box'), (7, 'coin', 'Coin'),
    (8, 'period_change_store', 'Period Change Store'), (9, 'rank_store', 'Rank Store'),
    (10, 'multi_point_store', 'Multi Point Store'), (11, 'season_pass', 'Season Pass'), (12, 'time_sale', 'Time Sale'),
    (13, 'event', 'Event'), (14, 'sale_gem', 'Sale Gem');

INSERT INTO master_product_categories (id, key, name, description1_jp, description2_jp, description3_jp, Banner) VALUES
    (1, 'chapter_pack', 'Chapter Pack', '', '', '', ''),
    (2, 'basic_monthly_pass', 'Basic Monthly Pass', '', '', '', ''),
    (3, 'vip_monthly_pass', 'VIP Monthly Pass', '', '', '', ''),
    (4, 'basic_gem', 'Gems', '', '', '', ''),
    (5, 'monthly_gem', 'Monthly Gems', '', '', '', ''),
    (6, 'first_gem', 'First Gems', '', '', '', ''),
    (7, 'daily_pack', 'Daily Pack', '', '', '', ''),
    (8, 'weekly_pack', 'Weekly Pack', '', '', '', ''),
    (9, 'monthly_pack', 'Monthly Pack', '', '', '', ''),
    (10, 'cheap_fund', 'Fund', '', '', '', ''),
    (11, 'expensive_fund', 'Premium Fund', '', '', '', ''),
    (12, 'bank', 'Bank', '', '', '', ''),
    (13, 'cheap_season_pass', 'Season Pass', '', '', '', ''),
    (14, 'expensive_season_pass', 'Premium Season Pass', '', '', '', ''),
    (15, 'newbie_pack', 'Newbie Pack', '', '', '', ''),
    (16, 'nft_character', 'NFT Character', '', '', '', ''),
    (17, 'player_rank_shop', 'Rank Shop', '', '', '', ''),
    (18, 'rank_up_pass', 'Rank-up Pass', '', '', '', ''),
    (19, 'time_sale', 'Time Sale', '', '', '', ''),
    (20, 'sale_gem', 'Gem Sale', '', '', '', 'banner_sale_gem'),
    (21, 'event_pack', 'Event Pack', '', '', '', '');

-- Shops: 1 daily, 2 quest packs (Limited), 3 gems, 5 gacha, 7 coin, 8 period-changing discount,
-- 11 season pass, 14 sale gems, and the two shops of the running event-shop schedule (1301 free
-- gift, 1302 event pack).
INSERT INTO master_shops (id, enable, generation, del_flg, shop_type, target_type) VALUES
    (1, 1, '1', 0, 1, 4),
    (2, 1, '1', 0, 2, 1),
    (3, 1, '1', 0, 3, 1),
    (5, 1, '1', 0, 5, 2),
    (7, 1, '1', 0, 7, 3),
    (8, 1, '1', 0, 8, 1),
    (11, 1, '1', 0, 11, 1),
    (14, 1, '1', 0, 14, 1),
    (1301, 1, '1', 0, 13, 1),
    (1302, 1, '1', 0, 13, 1);

-- Products. Every store product is listed for Google (2); the 60-gem pack also has an Apple (1)
-- row, 1003, which this app's store does not offer.
INSERT INTO master_products (id, enable, generation, del_flg, store_types, shop_id, name, store_product_id,
    product_category_id, real_currency_prices, currency_code, amount, paid_by_ads, required_magic_stone, can_purchase,
    publish, publish_start_time, publish_end_time, first_buy_type, discount_rate, discount_start_time,
    discount_end_time, monthlypass_id, limited_sales_id, is_daily_sales, can_purchase_count, avatar_id, banner_id) VALUES
    (1001, 1, '1', 0, 2, 3, '60 Gems', 'korvo.gem.60', 4, 120, 'JPY', 60, 0, 0, 1, 1, 1704034800, 2524575600, 0, 150, 0, 0, 0, 0, 0, 0, 0, ''),
    (1003, 1, '1', 0, 1, 3, '60 Gems', 'korvo.gem.60.ios', 4, 120, 'JPY', 60, 0, 0, 1, 1, 1704034800, 2524575600, 0, 150, 0, 0, 0, 0, 0, 0, 0, ''),
    (1002, 1, '1', 0, 2, 3, '330 Gems', 'korvo.gem.330', 4, 610, 'JPY', 330, 0, 0, 1, 1, 1704034800, 2524575600, 0, 130, 0, 0, 0, 0, 0, 0, 0, ''),
    (1101, 1, '1', 0, 2, 3, 'Basic Monthly Pass', 'korvo.pass.basic', 2, 370, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 0, 0, 0, 1, 0, 0, 0, 0, ''),
    (1102, 1, '1', 0, 2, 3, 'VIP Monthly Pass', 'korvo.pass.vip', 3, 980, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 0, 0, 0, 2, 0, 0, 0, 0, ''),
    (1201, 1, '1', 0, 2, 2, 'Chapter 1 Pack', 'korvo.pack.chapter1', 1, 250, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 200, 0, 0, 0, 0, 0, 1, 0, ''),
    (1301, 1, '1', 0, 2, 1301, 'Event Gift', 'korvo.event.gift', 21, 0, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 0, 0, 0, 0, 0, 0, 1, 0, ''),
    (1302, 1, '1', 0, 2, 1302, 'Event Pack', 'korvo.event.pack', 21, 490, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 200, 0, 0, 0, 0, 0, 3, 0, ''),
    (1401, 1, '1', 0, 2, 11, 'Season Pass', 'korvo.season.silver', 13, 610, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 0, 0, 0, 0, 0, 0, 1, 0, ''),
    (1402, 1, '1', 0, 2, 11, 'Premium Season Pass', 'korvo.season.gold', 14, 1220, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 0, 0, 0, 0, 0, 0, 1, 0, ''),
    (1501, 1, '1', 0, 2, 3, 'Rank-up Pass', 'korvo.rankup.silver', 18, 980, 'JPY', 1, 0, 0, 1, 1, 1704034800, 2524575600, 0, 0, 0, 0, 0, 0, 0, 1, 0, ''),
    (1601, 1, '1', 0, 2, 14, 'Gem Sale', 'korvo.gem.sale', 20, 160, 'JPY', 100, 0, 0, 1, 1, 1704034800, 2524575600, 0, 150, 0, 0, 0, 0, 0, 3, 0, ''),
    (1701, 1, '1', 0, 3, 8, 'Free Supply', '', 7, 0, '', 1, 1, 0, 1, 1, 1704034800, 2524575600, 0, 0, 0, 0, 0, 0, 1, 1, 0, '');

-- Contents of the products (unit types: 1 gems, 2 items, 5 stamina).
INSERT INTO master_product_reward_items (id, enable, generation, del_flg, product_id, group_id, unit_type,
    equipments_id, rarity, amount, pick_up_flag, is_trend) VALUES
    (1, 1, '1', 0, 1001, 0, 1, 150000, 0, 60, 0, 0),
    (2, 1, '1', 0, 1002, 0, 1, 150000, 0, 330, 0, 0),
    (3, 1, '1', 0, 1201, 0, 1, 150001, 0, 300, 1, 0),
    (4, 1, '1', 0, 1201, 0, 2, 130000, 0, 50000, 0, 0),
    (5, 1, '1', 0, 1301, 0, 2, 140000, 0, 30, 0, 0),
    (6, 1, '1', 0, 1302, 0, 1, 150001, 0, 500, 1, 1),
    (7, 1, '1', 0, 1302, 0, 2, 600001, 0, 5, 0, 0),
    (8, 1, '1', 0, 1601, 0, 1, 150000, 0, 100, 0, 0),
    (9, 1, '1', 0, 1701, 1, 2, 130000, 0, 1000, 1, 0),
    (10, 1, '1', 0, 1701, 2, 5, 140000, 0, 20, 0, 0);

INSERT INTO master_product_chapter_packs (id, enable, store_product_id, stage_id) VALUES
    (1, 1, 'korvo.pack.chapter1', 10001);

-- The coin shop: two items paid with gems (payment type 2).
INSERT INTO master_shop_details (id, enable, shop_id, shop_name, payment_type, target_type, target_num, discount_rate,
    item_id, item_num, limit_type, interval, restriction, pick_up_flag) VALUES
    (701, 1, 7, 'Gold Pouch', 2, 3, 1, 0, 0, 50, 1, 24, 3, 0),
    (702, 1, 7, 'Gold Chest', 2, 3, 1, 20, 0, 200, 1, 24, 1, 1);

INSERT INTO master_shop_detail_rewards (id, enable, shop_detail_id, unit_type, item_id, rarity, amount) VALUES
    (1, 1, 701, 2, 130000, 0, 10000),
    (2, 1, 702, 2, 130000, 0, 50000);

-- The daily shop's pool: equipment (unit type 3) for gold, stamina for gems.
INSERT INTO master_daily_shop_details (id, enable, shop_id, group_id, item_name, payment_type, discount_rate,
    payment_item_id, payment_item_num, unit_type, item_id, rarity, rate, item_num, limit_type, interval, restriction,
    pick_up_flag) VALUES
    (101, 1, 1, 1, '', 5, 0, 130000, 20000, 3, 10001, 2, 5000, 1, 1, 24, 1, 1),
    (102, 1, 1, 1, '', 2, 50, 150000, 30, 2, 140000, 0, 5000, 30, 1, 24, 1, 0);

INSERT INTO master_sales_buy_count_rewards (id, enable, group_id, unit_type, equipments_id, rarity, amount) VALUES
    (1, 1, 1, 1, 150001, 0, 100);

-- Rewards of the period-changing discount shop for purchase days.
INSERT INTO master_period_change_store_total_rewards (id, enable, generation, del_flg, group_id, day, unit_type,
    item_id, rarity, item_num, pick_up_flag) VALUES
    (1, 1, '1', 0, 1, 1, 2, 130000, 0, 5000, 0),
    (2, 1, '1', 0, 1, 3, 1, 150001, 0, 100, 0),
    (3, 1, '1', 0, 1, 7, 2, 600001, 0, 3, 1);
