-- NFT ranks (Silver 1, Gold 2, Diamond 3) and their experience.
INSERT INTO master_nft_ranks (id, key, name, enable) VALUES
    (1, 'silver', 'Silver', 1),
    (2, 'gold', 'Gold', 1),
    (3, 'diamond', 'Diamond', 1);

INSERT INTO master_nft_rank_exps (id, enable, nft_rank, exp) VALUES
    (1, 1, 1, 0),
    (2, 1, 2, 1000),
    (3, 1, 3, 5000);

-- Staking levels 1 to 5 with cumulative experience and a bonus in 1/10000 (250 = +2.5 %).
INSERT INTO master_staking_levels (id, enable, total_exp, effect_type, effect_num) VALUES
    (1, 1, 0, 1, 0),
    (2, 1, 100, 1, 250),
    (3, 1, 300, 1, 500),
    (4, 1, 700, 1, 1000),
    (5, 1, 1500, 1, 1500);

-- Weekly rewards: gold for every level from 1, gems for levels 3 and up, a ticket at level 5 only.
INSERT INTO master_nft_staking_weekly_rewards (id, enable, generation, del_flg, start_staking_level,
    end_staking_level, unit_type, item_id, rarity, amount) VALUES
    (1, 1, '1', 0, 1, 0, 2, 130000, 0, 5000),
    (2, 1, '1', 0, 3, 0, 1, 150001, 0, 100),
    (3, 1, '1', 0, 5, 5, 2, 600001, 0, 1);
