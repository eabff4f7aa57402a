-- Draw buttons: a single and a ten-draw paid with gems (payment type 2), an advert draw every 24 h
-- (payment type 3) and a ticket draw (payment type 4) that falls back to gems.
INSERT INTO master_gacha_buttons (id, enable, generation, del_flg, group_id, draw_count, payment_type, item_id,
    cost, discount_cost, payment_type_2, item_id_2, cost_2, discount_cost_2, limit_type, interval, restriction) VALUES
    (1, 1, '1', 0, 1, 1, 2, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0),
    (2, 1, '1', 0, 1, 10, 2, 0, 3000, 0, 0, 0, 0, 0, 0, 0, 0),
    (3, 1, '1', 0, 2, 1, 3, 0, 1, 0, 0, 0, 0, 0, 1, 24, 1),
    (4, 1, '1', 0, 3, 1, 4, 500001, 1, 0, 2, 0, 300, 0, 0, 0, 0);

-- Boxes: a permanent normal equipment box, a limited Ex pick-up equipment box with a wish list,
-- and a limited assist-character box.
INSERT INTO master_gachas (id, enable, generation, del_flg, shop_id, content_type, release_date, end_date,
    button_group, pickup_bg1, pickup_bg2, pickup_bg3, pickup_bg4, pickup_bg5, gacha_name, adcopy, confirm_count,
    sr_confirm_count, ex_confirm_count, rate_id, sr_rate_id, ex_rate_id, gacha_type, gacha_box_type, pick_up_flag,
    select_weapon, select_armor, pickup_count, pickup_rate) VALUES
    (1, 1, '1', 0, 5, 1, 1704034800, 2524575600, 1, 'gacha_bg_normal', '', '', '', '',
     'Equipment Draw', 'Weapons and armor', 0, 0, 0, 101, 0, 0, 1, 1, 0, '', '', '', ''),
    (2, 1, '1', 0, 5, 1, 1704034800, 2524575600, 1, 'gacha_bg_ex_1', 'gacha_bg_ex_2', '', 'gacha_bg_ex_4', '',
     'Ex Pick-up Draw', 'Choose your weapon', 0, 10, 50, 101, 102, 103, 2, 4, 1,
     '10000:10001:10002', '1:2', '3', '10:20:50'),
    (3, 1, '1', 0, 5, 2, 1704034800, 2524575600, 3, 'gacha_bg_assist', '', '', '', '',
     'Assist Draw', 'New assists', 0, 0, 0, 201, 0, 202, 2, 1, 0, '', '', '', '');

-- Pools: 101 normal equipment, 102 SR equipment, 103 Ex equipment, 201 and 202 assist characters.
INSERT INTO master_gacha_resources (id, enable, generation, del_flg, rate_id, resource_id, rarity, rate) VALUES
    (1, 1, '1', 0, 101, 10000, 1, 5000),
    (2, 1, '1', 0, 101, 10001, 2, 3500),
    (3, 1, '1', 0, 101, 10002, 3, 1500),
    (4, 1, '1', 0, 102, 10001, 2, 7000),
    (5, 1, '1', 0, 102, 10002, 3, 3000),
    (6, 1, '1', 0, 103, 10000, 3, 4000),
    (7, 1, '1', 0, 103, 10001, 3, 3000),
    (8, 1, '1', 0, 103, 10002, 3, 3000),
    (9, 1, '1', 0, 201, 1, 2, 8000),
    (10, 1, '1', 0, 201, 2, 3, 2000),
    (11, 1, '1', 0, 202, 2, 3, 10000);

INSERT INTO master_gacha_rates (id, enable, name) VALUES
    (101, 1, 'normal equipment'),
    (102, 1, 'SR equipment'),
    (103, 1, 'Ex equipment'),
    (201, 1, 'assist'),
    (202, 1, 'assist Ex');

INSERT INTO master_gacha_types (id, key, name) VALUES
    (1, 'permanent', 'Permanent'),
    (2, 'limited', 'Limited');

-- Special openings of the assist draw: chance in percent by the number of SSR results.
INSERT INTO master_assist_gacha_effects (id, enable, generation, del_flg, ssr0, ssr1, ssr2, ssr3) VALUES
    (1, 1, '1', 0, 5, 20, 40, 80),
    (2, 1, '1', 0, 0, 10, 30, 60),
    (3, 1, '1', 0, 0, 5, 20, 50),
    (4, 1, '1', 0, 0, 0, 10, 30);

-- Treasure-box levels 1 to 5: the row of level n + 1 is the cost of rising from n; rates by
-- treasure rarity N .. LR add up to 10000 on every level.
INSERT INTO master_treasure_gachas (id, enable, generation, del_flg, levelup_gold, levelup_item_id, levelup_item_num,
    rarity_n_rate, rarity_n1_rate, rarity_r_rate, rarity_r1_rate, rarity_sr_rate, rarity_sr1_rate, rarity_ur_rate,
    rarity_ur1_rate, rarity_lr_rate) VALUES
    (1, 1, '1', 0, 0, 0, 0, 6000, 3000, 1000, 0, 0, 0, 0, 0, 0),
    (2, 1, '1', 0, 10000, 0, 0, 5000, 3000, 1500, 500, 0, 0, 0, 0, 0),
    (3, 1, '1', 0, 50000, 500002, 1, 4000, 3000, 2000, 800, 200, 0, 0, 0, 0),
    (4, 1, '1', 0, 200000, 500002, 3, 3000, 3000, 2500, 1000, 400, 100, 0, 0, 0),
    (5, 1, '1', 0, 800000, 500002, 10, 2000, 3000, 2800, 1400, 500, 200, 80, 15, 5);
