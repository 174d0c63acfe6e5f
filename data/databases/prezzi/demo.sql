-- Demo prices: the labour rate, the 30 sheet-metal prices (per kg) and a few
-- component prices; amounts in ten-thousandths of the currency unit.

INSERT INTO VERSIONE (VERSIONE) VALUES ('3.3.1.43');

INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, CODARTICOLO, IDDESCR) VALUES
  (1, 'MAN', 'MANODOP', 350000, 'H', NULL, NULL, NULL, 'MANODOP', 0),
  (2, 'ZN06', 'LAMZN-06', 14500, 'KG', NULL, NULL, NULL, 'LZN06', 0),
  (3, 'AL06', 'LAMAL-06', 52000, 'KG', NULL, NULL, NULL, 'LAL06', 0),
  (4, 'IX06', 'LAMINOX-06', 61000, 'KG', NULL, NULL, NULL, 'LIX06', 0),
  (5, 'PP06', 'LAMPREPLAST-06', 23000, 'KG', NULL, NULL, NULL, 'LPP06', 0),
  (6, 'PV06', 'LAMPREV-06', 21000, 'KG', NULL, NULL, NULL, 'LPV06', 0),
  (7, 'I306', 'LAMINOX316-06', 78000, 'KG', NULL, NULL, NULL, 'LI306', 0),
  (8, 'ZN10', 'LAMZN-10', 14000, 'KG', NULL, NULL, NULL, 'LZN10', 0),
  (9, 'AL10', 'LAMAL-10', 50000, 'KG', NULL, NULL, NULL, 'LAL10', 0),
  (10, 'IX10', 'LAMINOX-10', 59000, 'KG', NULL, NULL, NULL, 'LIX10', 0),
  (11, 'PP10', 'LAMPREPLAST-10', 22500, 'KG', NULL, NULL, NULL, 'LPP10', 0),
  (12, 'PV10', 'LAMPREV-10', 20500, 'KG', NULL, NULL, NULL, 'LPV10', 0),
  (13, 'I310', 'LAMINOX316-10', 76000, 'KG', NULL, NULL, NULL, 'LI310', 0),
  (14, 'ZN12', 'LAMZN-12', 13800, 'KG', NULL, NULL, NULL, 'LZN12', 0),
  (15, 'AL12', 'LAMAL-12', 49000, 'KG', NULL, NULL, NULL, 'LAL12', 0),
  (16, 'IX12', 'LAMINOX-12', 58000, 'KG', NULL, NULL, NULL, 'LIX12', 0),
  (17, 'PP12', 'LAMPREPLAST-12', 22000, 'KG', NULL, NULL, NULL, 'LPP12', 0),
  (18, 'PV12', 'LAMPREV-12', 20000, 'KG', NULL, NULL, NULL, 'LPV12', 0),
  (19, 'I312', 'LAMINOX316-12', 75000, 'KG', NULL, NULL, NULL, 'LI312', 0),
  (20, 'ZN20', 'LAMZN-20', 13500, 'KG', NULL, NULL, NULL, 'LZN20', 0),
  (21, 'AL20', 'LAMAL-20', 48000, 'KG', NULL, NULL, NULL, 'LAL20', 0),
  (22, 'IX20', 'LAMINOX-20', 57000, 'KG', NULL, NULL, NULL, 'LIX20', 0),
  (23, 'PP20', 'LAMPREPLAST-20', 21500, 'KG', NULL, NULL, NULL, 'LPP20', 0),
  (24, 'PV20', 'LAMPREV-20', 19500, 'KG', NULL, NULL, NULL, 'LPV20', 0),
  (25, 'I320', 'LAMINOX316-20', 74000, 'KG', NULL, NULL, NULL, 'LI320', 0),
  (26, 'ZN30', 'LAMZN-30', 13200, 'KG', NULL, NULL, NULL, 'LZN30', 0),
  (27, 'AL30', 'LAMAL-30', 47000, 'KG', NULL, NULL, NULL, 'LAL30', 0),
  (28, 'IX30', 'LAMINOX-30', 56000, 'KG', NULL, NULL, NULL, 'LIX30', 0),
  (29, 'PP30', 'LAMPREPLAST-30', 21000, 'KG', NULL, NULL, NULL, 'LPP30', 0),
  (30, 'PV30', 'LAMPREV-30', 19000, 'KG', NULL, NULL, NULL, 'LPV30', 0),
  (31, 'I330', 'LAMINOX316-30', 73000, 'KG', NULL, NULL, NULL, 'LI330', 0),
  (32, 'MOT', 'MOTORE-4P-1.5', 4200000, 'PZ', 14.5, NULL, NULL, 'M4P15', 0),
  (33, 'VAL', 'V3-15-2.5', 1850000, 'PZ', 1.2, NULL, NULL, 'V3152', 0);

-- Discounts of the demo brands, first (0) and second (1) list: neutral factors.
INSERT INTO [SCONTI] (IDBRAND, TIPO) VALUES (1, 0), (1, 1), (2, 0), (2, 1), (5, 0), (5, 1), (7, 0), (7, 1);
-- Edition parameters of the demo brands, the same for both lists (m[i] is
-- column P(i+2)): consumables, gaskets, fittings 1, 1, 1 %; transport,
-- offices, general expenses, financial charges 2, 5, 8, 2 %; gross margin
-- 25 %; no internal-use share; series multipliers 1.0 (standard) and 1.1
-- (second line, hygienic); casing modules up to 3000 mm without and 3500 mm
-- with a base frame for units up to 2400 mm wide, 2500 mm above; a base frame
-- under stretches longer than 3000 mm; controls-module surcharge 10 %. The
-- section values (P10, P14-P24, P30-P33) keep their defaults where no
-- section reads them yet.
INSERT INTO [MOLTIPLICATORI Pelva] (IDMOLT, IDBRAND, TIPO) VALUES
  (1, 1, 0), (2, 1, 1), (3, 2, 0), (4, 2, 1), (5, 5, 0), (6, 5, 1), (7, 7, 0), (8, 7, 1);
UPDATE [MOLTIPLICATORI Pelva] SET P2 = 1, P3 = 1, P4 = 1, P5 = 2, P6 = 5, P7 = 8, P8 = 2, P9 = 25, P11 = 0,
  P12 = 1.0, P13 = 1.1, P15 = 2.5, P16 = 3.0, P17 = 3.5, P25 = 2400, P26 = 3000, P27 = 3500, P28 = 2500,
  P29 = 3000, P34 = 10;

-- Door fittings (handles by panel thickness, hinges by closure kind), the
-- stainless drip separators sized by real machine id, the damper actuators
-- of the twelve kinds in the size classes 4, 10 and 20, and the roof-kit
-- surcharge per square metre.
INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, CODARTICOLO, IDDESCR) VALUES
  (34, 'MAN25', 'MAN25', 85000, 'PZ', 0.3, NULL, NULL, 'AM25', 700101),
  (35, 'MAN42', 'MAN42', 98000, 'PZ', 0.35, NULL, NULL, 'AM42', 700102),
  (36, 'CERNIERA', 'CERNIERA', 62000, 'PZ', 0.25, NULL, NULL, 'AC01', 700103),
  (37, 'CERNASPORT', 'CERNASPORT', 74000, 'PZ', 0.25, NULL, NULL, 'AC02', 700104),
  (38, 'CERNNONINTR', 'CERNNONINTR', 91000, 'PZ', 0.3, NULL, NULL, 'AC03', 700105),
  (39, 'SEPINOXSTD101', 'SEPINOXSTD101', 1200000, 'PZ', 4, NULL, NULL, 'SXS101', 700110),
  (40, 'SEPINOXHE101', 'SEPINOXHE101', 1650000, 'PZ', 5, NULL, NULL, 'SXH101', 700111),
  (41, 'SEPINOXSTD102', 'SEPINOXSTD102', 1450000, 'PZ', 5, NULL, NULL, 'SXS102', 700110),
  (42, 'SEPINOXHE102', 'SEPINOXHE102', 1950000, 'PZ', 6, NULL, NULL, 'SXH102', 700111),
  (43, 'SEPINOXSTD103', 'SEPINOXSTD103', 1700000, 'PZ', 6, NULL, NULL, 'SXS103', 700110),
  (44, 'SEPINOXHE103', 'SEPINOXHE103', 2250000, 'PZ', 7, NULL, NULL, 'SXH103', 700111),
  (45, 'SEPINOXSTD104', 'SEPINOXSTD104', 1950000, 'PZ', 7, NULL, NULL, 'SXS104', 700110),
  (46, 'SEPINOXHE104', 'SEPINOXHE104', 2550000, 'PZ', 8, NULL, NULL, 'SXH104', 700111),
  (47, 'SEPINOXSTD105', 'SEPINOXSTD105', 2200000, 'PZ', 8, NULL, NULL, 'SXS105', 700110),
  (48, 'SEPINOXHE105', 'SEPINOXHE105', 2850000, 'PZ', 9, NULL, NULL, 'SXH105', 700111),
  (49, 'OF244', 'OF244', 650000, 'PZ', 1.1, NULL, NULL, 'ATT0104', 700120),
  (50, 'OF2410', 'OF2410', 1070000, 'PZ', 1.1, NULL, NULL, 'ATT0110', 700120),
  (51, 'OF2420', 'OF2420', 1490000, 'PZ', 1.1, NULL, NULL, 'ATT0120', 700120),
  (52, 'OF241CON4', 'OF241CON4', 740000, 'PZ', 1.1, NULL, NULL, 'ATT0204', 700120),
  (53, 'OF241CON10', 'OF241CON10', 1160000, 'PZ', 1.1, NULL, NULL, 'ATT0210', 700120),
  (54, 'OF241CON20', 'OF241CON20', 1580000, 'PZ', 1.1, NULL, NULL, 'ATT0220', 700120),
  (55, 'OF242CON4', 'OF242CON4', 830000, 'PZ', 1.1, NULL, NULL, 'ATT0304', 700120),
  (56, 'OF242CON10', 'OF242CON10', 1250000, 'PZ', 1.1, NULL, NULL, 'ATT0310', 700120),
  (57, 'OF242CON20', 'OF242CON20', 1670000, 'PZ', 1.1, NULL, NULL, 'ATT0320', 700120),
  (58, 'P244', 'P244', 920000, 'PZ', 1.1, NULL, NULL, 'ATT0404', 700120),
  (59, 'P2410', 'P2410', 1340000, 'PZ', 1.1, NULL, NULL, 'ATT0410', 700120),
  (60, 'P2420', 'P2420', 1760000, 'PZ', 1.1, NULL, NULL, 'ATT0420', 700120),
  (61, 'P241CON4', 'P241CON4', 1010000, 'PZ', 1.1, NULL, NULL, 'ATT0504', 700120),
  (62, 'P241CON10', 'P241CON10', 1430000, 'PZ', 1.1, NULL, NULL, 'ATT0510', 700120),
  (63, 'P241CON20', 'P241CON20', 1850000, 'PZ', 1.1, NULL, NULL, 'ATT0520', 700120),
  (64, 'P242CON4', 'P242CON4', 1100000, 'PZ', 1.1, NULL, NULL, 'ATT0604', 700120),
  (65, 'P242CON10', 'P242CON10', 1520000, 'PZ', 1.1, NULL, NULL, 'ATT0610', 700120),
  (66, 'P242CON20', 'P242CON20', 1940000, 'PZ', 1.1, NULL, NULL, 'ATT0620', 700120),
  (67, 'OF24MOLLA4', 'OF24MOLLA4', 1190000, 'PZ', 1.1, NULL, NULL, 'ATT0704', 700120),
  (68, 'OF24MOLLA10', 'OF24MOLLA10', 1610000, 'PZ', 1.1, NULL, NULL, 'ATT0710', 700120),
  (69, 'OF24MOLLA20', 'OF24MOLLA20', 2030000, 'PZ', 1.1, NULL, NULL, 'ATT0720', 700120),
  (70, 'OF241CONMOLLA4', 'OF241CONMOLLA4', 1280000, 'PZ', 1.1, NULL, NULL, 'ATT0804', 700120),
  (71, 'OF241CONMOLLA10', 'OF241CONMOLLA10', 1700000, 'PZ', 1.1, NULL, NULL, 'ATT0810', 700120),
  (72, 'OF241CONMOLLA20', 'OF241CONMOLLA20', 2120000, 'PZ', 1.1, NULL, NULL, 'ATT0820', 700120),
  (73, 'OF242CONMOLLA4', 'OF242CONMOLLA4', 1370000, 'PZ', 1.1, NULL, NULL, 'ATT0904', 700120),
  (74, 'OF242CONMOLLA10', 'OF242CONMOLLA10', 1790000, 'PZ', 1.1, NULL, NULL, 'ATT0910', 700120),
  (75, 'OF242CONMOLLA20', 'OF242CONMOLLA20', 2210000, 'PZ', 1.1, NULL, NULL, 'ATT0920', 700120),
  (76, 'P24MOLLA4', 'P24MOLLA4', 1460000, 'PZ', 1.1, NULL, NULL, 'ATT1004', 700120),
  (77, 'P24MOLLA10', 'P24MOLLA10', 1880000, 'PZ', 1.1, NULL, NULL, 'ATT1010', 700120),
  (78, 'P24MOLLA20', 'P24MOLLA20', 2300000, 'PZ', 1.1, NULL, NULL, 'ATT1020', 700120),
  (79, 'P241CONMOLLA4', 'P241CONMOLLA4', 1550000, 'PZ', 1.1, NULL, NULL, 'ATT1104', 700120),
  (80, 'P241CONMOLLA10', 'P241CONMOLLA10', 1970000, 'PZ', 1.1, NULL, NULL, 'ATT1110', 700120),
  (81, 'P241CONMOLLA20', 'P241CONMOLLA20', 2390000, 'PZ', 1.1, NULL, NULL, 'ATT1120', 700120),
  (82, 'P242CONMOLLA4', 'P242CONMOLLA4', 1640000, 'PZ', 1.1, NULL, NULL, 'ATT1204', 700120),
  (83, 'P242CONMOLLA10', 'P242CONMOLLA10', 2060000, 'PZ', 1.1, NULL, NULL, 'ATT1210', 700120),
  (84, 'P242CONMOLLA20', 'P242CONMOLLA20', 2480000, 'PZ', 1.1, NULL, NULL, 'ATT1220', 700120),
  (85, 'TIPOTETTO', 'TIPOTETTO', 95000, 'MQ', NULL, NULL, NULL, 'TTKIT', 0);

-- Unit multipliers and packaging of the demo brands, first (0) and second (1) list.
INSERT INTO MOLTIPLICATORIADD (IDBRAND, TIPO, MOLTCENTRALI, PERCKIT, PERCFILM, EUROGABBIA, EUROCASSA, PERCFILMHIG,
  VITERIAINOX304TOT, VITERIAINOX304EST) VALUES
  (1, 0, 1.0, 3, 1.5, 120, 250, 2.5, 4, 2),
  (1, 1, 1.05, 3, 1.5, 120, 250, 2.5, 4, 2),
  (2, 0, 1.0, 3, 1.5, 120, 250, 2.5, 4, 2),
  (2, 1, 1.05, 3, 1.5, 120, 250, 2.5, 4, 2),
  (5, 0, 1.0, 3, 1.5, 120, 250, 2.5, 4, 2),
  (5, 1, 1.05, 3, 1.5, 120, 250, 2.5, 4, 2),
  (7, 0, 1.0, 3, 1.5, 120, 250, 2.5, 4, 2),
  (7, 1, 1.05, 3, 1.5, 120, 250, 2.5, 4, 2);

-- Machine multipliers (percent) of the demo sizes.
INSERT INTO MOLTIPLICATORI (IDMACCHINA, MOLTIPLICATORE, IDBRAND, TIPO) VALUES
  (101, 100, 1, 0),
  (101, 105, 1, 1),
  (101, 100, 2, 0),
  (101, 105, 2, 1),
  (101, 100, 5, 0),
  (101, 105, 5, 1),
  (101, 100, 7, 0),
  (101, 105, 7, 1),
  (102, 102, 1, 0),
  (102, 107, 1, 1),
  (102, 102, 2, 0),
  (102, 107, 2, 1),
  (102, 102, 5, 0),
  (102, 107, 5, 1),
  (102, 102, 7, 0),
  (102, 107, 7, 1),
  (103, 104, 1, 0),
  (103, 109, 1, 1),
  (103, 104, 2, 0),
  (103, 109, 2, 1),
  (103, 104, 5, 0),
  (103, 109, 5, 1),
  (103, 104, 7, 0),
  (103, 109, 7, 1),
  (104, 106, 1, 0),
  (104, 111, 1, 1),
  (104, 106, 2, 0),
  (104, 111, 2, 1),
  (104, 106, 5, 0),
  (104, 111, 5, 1),
  (104, 106, 7, 0),
  (104, 111, 7, 1),
  (105, 108, 1, 0),
  (105, 113, 1, 1),
  (105, 108, 2, 0),
  (105, 113, 2, 1),
  (105, 108, 5, 0),
  (105, 113, 5, 1),
  (105, 108, 7, 0),
  (105, 113, 7, 1);

-- Casing structure components: the codes of the 24 slots for series 1 in
-- both panel sizes, the plastic variants of the second list, the panels of
-- the demo constructions, the drip trays and the roofs.
INSERT INTO [COMPONENTI STRUTTURA] (CODICE, TIPOCOMP, DESCR, UM, SPESSORE, VALORE9, VALORE11, VALORE12, VALORE13, VALORE14, PREZZO, CODARTICOLO, QUANTITA, IDDESCR, T1, T2, T3) VALUES
  ('P1-4525', 0, 'Corner profile 4525', 'M', 0, 0, 0, 0, 0, 0, 68000, 'P14525', 1, 0, 1.5, 0, 0),
  ('P1-4525ANOD', 0, 'Anodised corner profile 4525', 'M', 0, 0, 0, 0, 0, 0, 81000, 'P14525ANOD', 1, 0, 1.5, 0, 0),
  ('P2-4525', 1, 'Joint profile 4525', 'M', 0, 0, 0, 0, 0, 0, 59000, 'P24525', 1, 0, 1.2, 0, 0),
  ('P2-4525ANOD', 1, 'Anodised joint profile 4525', 'M', 0, 0, 0, 0, 0, 0, 70000, 'P24525ANOD', 1, 0, 1.2, 0, 0),
  ('A-4525', 2, 'Corner 4525', 'PZ', 0, 0, 0, 0, 0, 0, 42000, 'A4525', 8, 0, 0.5, 0, 0),
  ('G-4525', 3, 'Omega 4525', 'M', 0, 0, 0, 0, 0, 0, 51000, 'G4525', 1, 0, 1.0, 0, 0),
  ('P3-4525', 19, 'Intermediate profile 4525', 'M', 0, 0, 0, 0, 0, 0, 63000, 'P34525', 1, 0, 1.3, 0, 0),
  ('P3-4525ANOD', 19, 'Anodised intermediate profile 4525', 'M', 0, 0, 0, 0, 0, 0, 75000, 'P34525ANOD', 1, 0, 1.3, 0, 0),
  ('P1-4046', 0, 'Corner profile 4046', 'M', 0, 0, 0, 0, 0, 0, 68000, 'P14046', 1, 0, 1.5, 0, 0),
  ('P1-4046ANOD', 0, 'Anodised corner profile 4046', 'M', 0, 0, 0, 0, 0, 0, 81000, 'P14046ANOD', 1, 0, 1.5, 0, 0),
  ('P2-4046', 1, 'Joint profile 4046', 'M', 0, 0, 0, 0, 0, 0, 59000, 'P24046', 1, 0, 1.2, 0, 0),
  ('P2-4046ANOD', 1, 'Anodised joint profile 4046', 'M', 0, 0, 0, 0, 0, 0, 70000, 'P24046ANOD', 1, 0, 1.2, 0, 0),
  ('A-4046', 2, 'Corner 4046', 'PZ', 0, 0, 0, 0, 0, 0, 42000, 'A4046', 8, 0, 0.5, 0, 0),
  ('G-4046', 3, 'Omega 4046', 'M', 0, 0, 0, 0, 0, 0, 51000, 'G4046', 1, 0, 1.0, 0, 0),
  ('P3-4046', 19, 'Intermediate profile 4046', 'M', 0, 0, 0, 0, 0, 0, 63000, 'P34046', 1, 0, 1.3, 0, 0),
  ('P3-4046ANOD', 19, 'Anodised intermediate profile 4046', 'M', 0, 0, 0, 0, 0, 0, 75000, 'P34046ANOD', 1, 0, 1.3, 0, 0),
  ('ANGBAS', 6, 'Base-frame corner', 'PZ', 0, 0, 0, 0, 0, 0, 31000, 'ANGBAS', 4, 0, 0.4, 0, 0),
  ('PB01', 5, 'Base-frame profile 100', 'M', 2.0, 0, 0, 0, 0, 0, 145000, 'PB01', 1, 0, 2.0, 0, 0),
  ('PB02', 5, 'Base-frame profile 120', 'M', 3.0, 0, 0, 0, 0, 0, 178000, 'PB02', 1, 0, 2.5, 0, 0),
  ('SQUAD_BAS', 7, 'Base-frame bracket', 'PZ', 0, 0, 0, 0, 0, 0, 18000, 'SQUAD_BAS', 4, 0, 0.3, 0, 0),
  ('C-LAMZN-12', 8, 'Roof sheet galvanised 1.2', 'MQ', 1.2, 0, 0, 0, 0, 0, 228000, 'CLAMZN12', 1, 0, 0, 3.0, 0),
  ('C-LAMAL-15', 8, 'Roof sheet aluminium 1.5', 'MQ', 1.5, 0, 0, 0, 0, 0, 402000, 'CLAMAL15', 1, 0, 0, 3.0, 0),
  ('C-LAMINOX-10', 8, 'Roof sheet stainless 1.0', 'MQ', 1.0, 0, 0, 0, 0, 0, 466000, 'CLAMINOX10', 1, 0, 0, 3.0, 0),
  ('GUARN', 9, 'Gasket', 'M', 0, 0, 0, 0, 0, 0, 9500, 'GUARN', 1, 0, 0.2, 0, 0),
  ('GUARNTT', 9, 'Thermal-break gasket', 'M', 0, 0, 0, 0, 0, 0, 14500, 'GUARNTT', 1, 0, 0.2, 0, 0),
  ('GUARNFISSA', 10, 'Fixed-panel gasket', 'M', 0, 0, 0, 0, 0, 0, 7800, 'GUARNFISSA', 1, 0, 0.2, 0, 0),
  ('LI-LAMZN-6', 11, 'Inner panel sheet LAMZN 6/10', 'MQ', 0.6, 0, 0, 0, 0, 0, 132000, 'LILAMZN6', 1, 0, 0, 0, 2.0),
  ('LI-LAMZN-12', 11, 'Inner panel sheet LAMZN 12/10', 'MQ', 1.2, 0, 0, 0, 0, 0, 204000, 'LILAMZN12', 1, 0, 0, 0, 2.0),
  ('LI-LAMINOX-6', 11, 'Inner panel sheet LAMINOX 6/10', 'MQ', 0.6, 0, 0, 0, 0, 0, 132000, 'LILAMINOX6', 1, 0, 0, 0, 2.0),
  ('LI-LAMINOX-10', 11, 'Inner panel sheet LAMINOX 10/10', 'MQ', 1.0, 0, 0, 0, 0, 0, 180000, 'LILAMINOX10', 1, 0, 0, 0, 2.0),
  ('LI-LAMAL-8', 11, 'Inner panel sheet LAMAL 8/10', 'MQ', 0.8, 0, 0, 0, 0, 0, 156000, 'LILAMAL8', 1, 0, 0, 0, 2.0),
  ('LI-LAMAL-15', 11, 'Inner panel sheet LAMAL 15/10', 'MQ', 1.5, 0, 0, 0, 0, 0, 240000, 'LILAMAL15', 1, 0, 0, 0, 2.0),
  ('LE-LAMPREV-6', 12, 'Outer panel sheet LAMPREV 6/10', 'MQ', 0.6, 0, 0, 0, 0, 0, 136000, 'LELAMPREV6', 1, 0, 0, 0, 2.0),
  ('LE-LAMPREV-10', 12, 'Outer panel sheet LAMPREV 10/10', 'MQ', 1.0, 0, 0, 0, 0, 0, 184000, 'LELAMPREV10', 1, 0, 0, 0, 2.0),
  ('LE-LAMZN-6', 12, 'Outer panel sheet LAMZN 6/10', 'MQ', 0.6, 0, 0, 0, 0, 0, 136000, 'LELAMZN6', 1, 0, 0, 0, 2.0),
  ('LE-LAMZN-12', 12, 'Outer panel sheet LAMZN 12/10', 'MQ', 1.2, 0, 0, 0, 0, 0, 208000, 'LELAMZN12', 1, 0, 0, 0, 2.0),
  ('LE-LAMINOX-6', 12, 'Outer panel sheet LAMINOX 6/10', 'MQ', 0.6, 0, 0, 0, 0, 0, 136000, 'LELAMINOX6', 1, 0, 0, 0, 2.0),
  ('LE-LAMINOX-10', 12, 'Outer panel sheet LAMINOX 10/10', 'MQ', 1.0, 0, 0, 0, 0, 0, 184000, 'LELAMINOX10', 1, 0, 0, 0, 2.0),
  ('TT-PROF', 13, 'Thermal-break profile insert', 'M', 0, 0, 0, 0, 0, 0, 22000, 'TTPROF', 1, 0, 0, 0, 0),
  ('TT-OMEGA', 14, 'Thermal-break omega insert', 'M', 0, 0, 0, 0, 0, 0, 19000, 'TTOMEGA', 1, 0, 0, 0, 0),
  ('ISP-POLIOLO', 15, 'Polyurethane foam, polyol', 'KG', 0, 0, 0, 0, 0, 0, 39000, 'ISPPOLIOLO', 1, 0, 0, 0, 0.5),
  ('ISP-ISOCIANATO', 16, 'Polyurethane foam, isocyanate', 'KG', 0, 0, 0, 0, 0, 0, 42000, 'ISPISOCIANATO', 1, 0, 0, 0, 0.5),
  ('ISL-25', 15, 'Mineral wool 25 mm', 'MQ', 0, 0, 0, 0, 0, 0, 52500, 'ISL25', 1, 0, 0, 0, 0.8),
  ('ISL-25-BAC', 17, 'Mineral wool 25 mm under drip trays', 'MQ', 0, 0, 0, 0, 0, 0, 58500, 'ISL25BAC', 1, 0, 0, 0, 0.8),
  ('ISL-50', 15, 'Mineral wool 50 mm', 'MQ', 0, 0, 0, 0, 0, 0, 75000, 'ISL50', 1, 0, 0, 0, 0.8),
  ('ISL-50-BAC', 17, 'Mineral wool 50 mm under drip trays', 'MQ', 0, 0, 0, 0, 0, 0, 81000, 'ISL50BAC', 1, 0, 0, 0, 0.8),
  ('ISL-40', 15, 'Mineral wool 40 mm', 'MQ', 0, 0, 0, 0, 0, 0, 66000, 'ISL40', 1, 0, 0, 0, 0.8),
  ('ISL-40-BAC', 17, 'Mineral wool 40 mm under drip trays', 'MQ', 0, 0, 0, 0, 0, 0, 72000, 'ISL40BAC', 1, 0, 0, 0, 0.8),
  ('ISL-60', 15, 'Mineral wool 60 mm', 'MQ', 0, 0, 0, 0, 0, 0, 84000, 'ISL60', 1, 0, 0, 0, 0.8),
  ('ISL-60-BAC', 17, 'Mineral wool 60 mm under drip trays', 'MQ', 0, 0, 0, 0, 0, 0, 90000, 'ISL60BAC', 1, 0, 0, 0, 0.8),
  ('CLIPS', 18, 'Panel clips', 'PZ', 0, 0, 0, 0, 0, 0, 3500, 'CLIPS', 24, 0, 0.1, 0, 0),
  ('A-PLAST', 2, 'Plastic corner', 'PZ', 0, 0, 0, 0, 0, 0, 28000, 'APLAST', 8, 0, 0, 0, 0),
  ('P1-PLAST3', 0, 'Plastic corner profile 3', 'M', 0, 0, 0, 0, 0, 0, 54000, 'P1PLAST3', 1, 0, 0, 0, 0),
  ('P1-PLAST4', 19, 'Plastic intermediate profile 4', 'M', 0, 0, 0, 0, 0, 0, 49000, 'P1PLAST4', 1, 0, 0, 0, 0),
  ('P1-PLAST2', 20, 'Plastic profile 2', 'M', 0, 0, 0, 0, 0, 0, 47000, 'P1PLAST2', 1, 0, 0, 0, 0),
  ('P1-PLAST1', 21, 'Plastic profile 1', 'M', 0, 0, 0, 0, 0, 0, 45000, 'P1PLAST1', 1, 0, 0, 0, 0),
  ('GUARN-PLAST1', 22, 'Plastic-profile gasket', 'M', 0, 0, 0, 0, 0, 0, 8800, 'GUARNPLAST1', 1, 0, 0, 0, 0),
  ('GUARN-SEZML', 23, 'Section gasket', 'M', 0, 0, 0, 0, 0, 0, 6900, 'GUARNSEZML', 1, 0, 0, 0, 0),
  ('GUARN315', 9, 'Gasket 315', 'M', 0, 0, 0, 0, 0, 0, 10500, 'GUARN315', 1, 0, 0, 0, 0),
  ('5-1-1-1', 4, 'Panel 5-1-1-1', 'MQ', 0, 0, 0, 2500, 1250, 0, 392000, '5111', 1, 0, 0, 0, 6.0),
  ('5-1-2-1', 4, 'Panel 5-1-2-1', 'MQ', 0, 0, 0, 2600, 1300, 0, 455000, '5121', 1, 0, 0, 0, 6.0),
  ('1-1-1-1', 4, 'Panel 1-1-1-1', 'MQ', 0, 0, 0, 2500, 1250, 0, 361000, '1111', 1, 0, 0, 0, 6.0),
  ('1-1-2-1', 4, 'Panel 1-1-2-1', 'MQ', 0, 0, 0, 2600, 1300, 0, 418000, '1121', 1, 0, 0, 0, 6.0),
  ('5-1-1-2', 4, 'Panel 5-1-1-2', 'MQ', 0, 0, 0, 2400, 1200, 0, 372000, '5112', 1, 0, 0, 0, 6.0),
  ('3-3-1-1', 4, 'Panel 3-3-1-1', 'MQ', 0, 0, 0, 2400, 1200, 0, 688000, '3311', 1, 0, 0, 0, 6.0),
  ('BAC-LAMZN', 25, 'Drip tray LAMZN', 'MQ', 1.0, 20, 15, 0, 2300, 1500, 185000, 'BACLAMZN', 1, 0, 0, 0, 0),
  ('BAC-LAMALL', 25, 'Drip tray LAMALL', 'MQ', 1.5, 20, 15, 0, 2300, 1500, 420000, 'BACLAMALL', 1, 0, 0, 0, 0),
  ('BAC-LAMINOX', 25, 'Drip tray LAMINOX', 'MQ', 1.0, 20, 15, 0, 2300, 1500, 510000, 'BACLAMINOX', 1, 0, 0, 0, 0),
  ('BAC-LAMINOX316', 25, 'Drip tray LAMINOX316', 'MQ', 1.0, 20, 15, 0, 2300, 1500, 640000, 'BACLAMINOX316', 1, 0, 0, 0, 0),
  ('TETTO-LAMZN', 24, 'Roof LAMZN', 'MQ', 1.0, 12, 8, 0, 800, 0, 175000, 'TETTOLAMZN', 1, 0, 0, 0, 0),
  ('TETTO-LAMALL', 24, 'Roof LAMALL', 'MQ', 1.2, 12, 8, 0, 800, 0, 380000, 'TETTOLAMALL', 1, 0, 0, 0, 0),
  ('TETTO-LAMINOX', 24, 'Roof LAMINOX', 'MQ', 1.0, 12, 8, 0, 800, 0, 470000, 'TETTOLAMINOX', 1, 0, 0, 0, 0),
  ('TETTO-LAMPREP', 24, 'Roof LAMPREP', 'MQ', 0.8, 12, 8, 0, 800, 0, 240000, 'TETTOLAMPREP', 1, 0, 0, 0, 0),
  ('TETTO-LAMINOX316', 24, 'Roof LAMINOX316', 'MQ', 1.0, 12, 8, 0, 800, 0, 590000, 'TETTOLAMINOX316', 1, 0, 0, 0, 0);

-- Damper prices by machine and class, read by price formulas.
INSERT INTO [PREZZI SERRANDE] (IDMACCHINA, CLASSE, LATO, PREZZO, CODICE) VALUES
  (101, 1, 'MAN', 1650000, 'SER101-1M'),
  (101, 1, 'RIP', 1700000, 'SER101-1R'),
  (101, 2, 'MAN', 1800000, 'SER101-2M'),
  (101, 2, 'RIP', 1850000, 'SER101-2R'),
  (101, 3, 'MAN', 1950000, 'SER101-3M'),
  (101, 3, 'RIP', 2000000, 'SER101-3R'),
  (101, 4, 'MAN', 2100000, 'SER101-4M'),
  (101, 4, 'RIP', 2150000, 'SER101-4R'),
  (102, 1, 'MAN', 2050000, 'SER102-1M'),
  (102, 1, 'RIP', 2100000, 'SER102-1R'),
  (102, 2, 'MAN', 2200000, 'SER102-2M'),
  (102, 2, 'RIP', 2250000, 'SER102-2R'),
  (102, 3, 'MAN', 2350000, 'SER102-3M'),
  (102, 3, 'RIP', 2400000, 'SER102-3R'),
  (102, 4, 'MAN', 2500000, 'SER102-4M'),
  (102, 4, 'RIP', 2550000, 'SER102-4R'),
  (103, 1, 'MAN', 2450000, 'SER103-1M'),
  (103, 1, 'RIP', 2500000, 'SER103-1R'),
  (103, 2, 'MAN', 2600000, 'SER103-2M'),
  (103, 2, 'RIP', 2650000, 'SER103-2R'),
  (103, 3, 'MAN', 2750000, 'SER103-3M'),
  (103, 3, 'RIP', 2800000, 'SER103-3R'),
  (103, 4, 'MAN', 2900000, 'SER103-4M'),
  (103, 4, 'RIP', 2950000, 'SER103-4R'),
  (104, 1, 'MAN', 2850000, 'SER104-1M'),
  (104, 1, 'RIP', 2900000, 'SER104-1R'),
  (104, 2, 'MAN', 3000000, 'SER104-2M'),
  (104, 2, 'RIP', 3050000, 'SER104-2R'),
  (104, 3, 'MAN', 3150000, 'SER104-3M'),
  (104, 3, 'RIP', 3200000, 'SER104-3R'),
  (104, 4, 'MAN', 3300000, 'SER104-4M'),
  (104, 4, 'RIP', 3350000, 'SER104-4R'),
  (105, 1, 'MAN', 3250000, 'SER105-1M'),
  (105, 1, 'RIP', 3300000, 'SER105-1R'),
  (105, 2, 'MAN', 3400000, 'SER105-2M'),
  (105, 2, 'RIP', 3450000, 'SER105-2R'),
  (105, 3, 'MAN', 3550000, 'SER105-3M'),
  (105, 3, 'RIP', 3600000, 'SER105-3R'),
  (105, 4, 'MAN', 3700000, 'SER105-4M'),
  (105, 4, 'RIP', 3750000, 'SER105-4R');

-- Bought-in parts of the inspection section.
INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, CODARTICOLO, IDDESCR) VALUES
  (86, 'VITI-INOX', 'VITI-INOX', 3500, 'PZ', 0.01, NULL, NULL, 'VX08', 700130),
  (87, 'OBLO-ISP', 'OBLO-ISP', 480000, 'PZ', 1.8, NULL, NULL, 'OB01', 700131);

-- The unit's eye bolts and adjustable feet (the larger kinds from real
-- machine 45 and 50 on), and the coil connection cabinet of each demo size;
-- its last column is also the size's enclosure price, a share of what the
-- casing of that size costs.
INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, CODARTICOLO, IDDESCR) VALUES
  (96, 'OCC', 'OCCHIELLI', 125000, 'PZ', 0.4, NULL, NULL, 'OCC01', 0),
  (97, 'OCC2', 'OCCHIELLI2', 180000, 'PZ', 0.6, NULL, NULL, 'OCC02', 0),
  (98, 'PRG', 'PIEDINIREG', 220000, 'PZ', 1.2, NULL, NULL, 'PRG01', 0),
  (99, 'PRG2', 'PIEDINIREG2', 310000, 'PZ', 1.8, NULL, NULL, 'PRG02', 0);

INSERT INTO [PREZZI PLENUM] (IDMACCHINA, PREZZO, VALORE3, PREZZOEXTRA) VALUES
  (101, 9500000, 0, 4500000),
  (102, 11000000, 0, 5200000),
  (103, 12500000, 0, 6000000),
  (104, 14500000, 0, 7000000),
  (105, 16500000, 0, 8000000);


-- Weights of the structure components per unit of their quantity (column
-- 10, kg per m, m², kg or piece) that the price sheet sums into the casing
-- weights.
UPDATE [COMPONENTI STRUTTURA] SET VALORE10 = 0.9 WHERE TIPOCOMP IN (0, 1, 19, 20, 21);
UPDATE [COMPONENTI STRUTTURA] SET VALORE10 = 0.25 WHERE TIPOCOMP = 2;
UPDATE [COMPONENTI STRUTTURA] SET VALORE10 = 0.12 WHERE TIPOCOMP IN (9, 10);
UPDATE [COMPONENTI STRUTTURA] SET VALORE10 = 7.9 * SPESSORE WHERE TIPOCOMP IN (11, 12);
UPDATE [COMPONENTI STRUTTURA] SET VALORE10 = 1.0 WHERE TIPOCOMP IN (15, 16) AND UM = 'KG';
UPDATE [COMPONENTI STRUTTURA] SET VALORE10 = 1.6 WHERE TIPOCOMP IN (15, 17) AND UM = 'MQ';
-- The insulation under the drip trays is structure component 22 and the
-- gasket of the plastic door profile the door gasket, 24 (no two codes of
-- one construction share a type), and the names of the components the
-- sheet labels by their text.
UPDATE [COMPONENTI STRUTTURA] SET TIPOCOMP = 22 WHERE CODICE LIKE 'ISL-%-BAC';
UPDATE [COMPONENTI STRUTTURA] SET TIPOCOMP = 24 WHERE CODICE = 'GUARN-PLAST1';
UPDATE [COMPONENTI STRUTTURA] SET IDDESCR = 700201 WHERE CODICE = 'ISP-POLIOLO';
UPDATE [COMPONENTI STRUTTURA] SET IDDESCR = 700202 WHERE CODICE = 'ISP-ISOCIANATO';
UPDATE [COMPONENTI STRUTTURA] SET IDDESCR = 700203 WHERE CODICE LIKE 'ISL-__';
UPDATE [COMPONENTI STRUTTURA] SET IDDESCR = 700204 WHERE CODICE LIKE 'ISL-%-BAC';
UPDATE [COMPONENTI STRUTTURA] SET IDDESCR = 700205 WHERE TIPOCOMP = 23;
UPDATE [COMPONENTI STRUTTURA] SET IDDESCR = 700206 WHERE CODICE = 'GUARN-PLAST1';
