-- Demo catalogue of the machines database: a handful of unit sizes and the
-- rows the start-up caches read. Values are illustrative; the sections'
-- own catalogues add their rows.

INSERT INTO VERSIONE (VERSIONE) VALUES ('3.3.1.43');

-- The calculation libraries of the demo installation whose versions start-up
-- checks (file relative to the installation folder, the version each
-- library reports, its release date).
INSERT INTO [VERSIONE DLL] (ID, FILEDLL, VERSIONE, DATA) VALUES
  (1, 'COMEFRI/libaeobb32.so', '1.0.0.0', '2025-07-30'),
  (2, 'data/plug_fans/libEbmPapstFan.so', '1.0.0.0', '2025-07-30'),
  (3, 'libsirelib.so', '1.0.0.0', '2025-07-30'),
  (4, 'libTurbeloLib.so', '1.0.0.0', '2025-07-30'),
  (5, 'Files.dll/libNorbato.so', '21.0.3.0', '2025-07-30');

-- Standard values copied into the numeric option map at start-up.
INSERT INTO [VALORI STANDARD] (IDVALORE, NOME, VALORE) VALUES (1, 'MOLT_LUNGHEZZE', 1);

-- Sizes of series 1: real id, machine id, code, height, width, ..., face height and width (mm).
INSERT INTO MACCHINE (IDMACCHINAREALE, IDMACCHINA, SIGLA, ALTEZZA, BASE, VALORE6, VALORE7, ALT1, BASE1, DEDUZIONEBASE1,
  SERIE, WBATT, NUMEROMACCHINA, DESCR, VALORE15, VALORE16, TEMPOIMBALLO, VALORE18, WCZOLVA0, VALORE20, VALORE21, VALORE22, SIGLAALT)
VALUES
  (101, 1, 'ZV 10', 740, 880, 0, 0, 600, 750, 0, 1, 0, 1, 'Size 10', 0, 0, 30, 0, 0, 0, 0, 0, 'A10'),
  (102, 2, 'ZV 20', 890, 1170, 0, 0, 750, 1050, 0, 1, 0, 2, 'Size 20', 0, 0, 35, 0, 0, 0, 0, 0, 'A20'),
  (103, 3, 'ZV 30', 1040, 1480, 0, 0, 900, 1350, 0, 1, 0, 3, 'Size 30', 0, 0, 40, 0, 0, 0, 0, 0, 'A30'),
  (104, 4, 'ZV 40', 1340, 1770, 0, 0, 1200, 1650, 0, 1, 0, 4, 'Size 40', 0, 0, 45, 0, 0, 0, 0, 0, 'A40'),
  (105, 5, 'ZV 50', 1640, 2070, 0, 0, 1500, 1950, 0, 1, 0, 5, 'Size 50', 0, 0, 50, 0, 0, 0, 0, 0, 'A50');

-- Accessory 998 (panel finish) with two values, on the fan section (21) and on every section (99).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (998, 10, -1, 0, 0, '', 1, '', '', '', '', 0, 0, 0, '', '', 0),
  (998, 11, 0, 0, 0, '', 2, '', '', 'LAMINOX-10', '', 0, 0, 0, '', '', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES (998, 21, 0, 0, 0, '', 1), (998, 99, 0, 0, 0, '', 1);

INSERT INTO FILEDWG (IDFILEDWG, FILEDWG, DX, DY) VALUES (1, 'VENT21.DWG', 0, 0), (2, 'FILTRO10.DWG', 50, 25),
  (3, 'GIUNZIONE25.DWG', 0, 10), (4, 'RECSTAT22.DWG', 120, 60),
  -- Offsets of the unit layout drawing's block files (added to the insertion point).
  (5, 'recrotativo.dwg', 0, 2), (6, 'recrotativoPT.dwg', 0, 1);

-- Two panels of the fan section (21) for any size and one part of every
-- section (99): sizes from the section's variables, material codes 1 (zinc)
-- and 2 (aluminium), no price code of their own ("-1").
INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA14, MATERIALE, SPESSORE,
  CODPREZZO, IDDESCR, UM, CONDIZIONE, IDMACCHINA, REGOLAZIONE)
VALUES
  (1, 21, 0, 'PAN-FRONT', 1, '@BASE@', '@ALT@', '1', '1', 1.0, '-1', 0, 'PZ', '', 0, 0),
  (2, 21, 0, 'PAN-TOP', 2, '@BASE@', '@GETLEN@', '1', '1', 1.0, '-1', 0, 'PZ', '', 0, 0),
  (3, 99, 0, 'PROFILO', 1, '@GETLEN@', '50', '4', '2', 2.0, '-1', 0, 'PZ', '', 0, 0);

INSERT INTO SUBASSEMBLY (IDSUBASSEMBLY, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA14, MATERIALE, SPESSORE, CODPREZZO, IDMACCHINA)
VALUES (1, 21, 0, 'BASE-VENT', 1, '@BASE@', '1', '1', 2.0, 'LAMZN-20', 0);

INSERT INTO [TEMPI MANODOPERA] (IDTEMPO, IDSEZIONE, CENTROCOSTO, FORMULA, CONDIZIONE, ORDINE, DESCR, CONDACCANTONA)
VALUES (1, 21, 1, '30', '', 1, 'Fan assembly', ''), (2, 99, 2, '10', '', 1, 'Section handling', ''),
       (2001, 10, 1, '12', '', 1, 'Filter frame', ''), (2002, 10, 2, '=4*@NCELLE@', '', 2, 'Filter cells', ''),
       (2004, 25, 1, '20', '', 1, 'Joint', '');

INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, DESCR, COND)
VALUES ('MOTORE', 1, 0.5, 10, 5, 20, 50, 40, 'Motor mounting', ''), ('VALVOLA', 2, 15, 15, 40, 25, 100, 40, 'Valve mounting', '');

-- The fan's outlet edges in the layout drawing's units (1 for 20 mm): the
-- elevation levels of arrangement 148 (3, 4) and of the others (5, 6), the
-- plan offsets from the plan's bottom edge for 148 (7, 8) and the others (9, 10).
INSERT INTO QUOTE (IDQUOTA, IDSEZIONE, QUOTA3, QUOTA4, QUOTA5, QUOTA6, QUOTA7, QUOTA8, QUOTA9, QUOTA10, IDBRAND)
VALUES (1, 21, 26, 40, 8, 22, 9, 25, 11, 23, 1), (2, 21, 26, 40, 8, 22, 9, 25, 11, 23, 2),
       (3, 21, 26, 40, 8, 22, 9, 25, 11, 23, 5), (4, 21, 26, 40, 8, 22, 9, 25, 11, 23, 7);

-- Opening placements of the one-damper box (6) and of the end openings of
-- a section (101), a plate (102) and a rotary recovery (103).
INSERT INTO QUOTE (IDQUOTA, IDSEZIONE, QUOTA3, QUOTA4, QUOTA5, QUOTA6, QUOTA7, QUOTA8, QUOTA9, QUOTA10, QUOTA11,
  QUOTA13, QUOTA14, QUOTA15, QUOTA16, QUOTA17, QUOTA19, IDBRAND)
VALUES (5, 6, 600, 400, 80, 90, 380, 100, 550, 300, 40, 280, 60, 520, 360, 30, 340, 1),
       (6, 101, 700, 500, 50, 60, 450, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
       (7, 102, 650, 450, 55, 65, 420, 75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
       (8, 103, 680, 480, 52, 62, 430, 72, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- Where the production drawing's sheet texts go, in the title block's
-- coordinates (x, y, text height per text): 100 and 104 for brands 1 and 5,
-- 105 and 106 for brands 2, 3 and 7 (ids above the full-scale catalogue's).
INSERT INTO QUOTE (IDQUOTA, IDSEZIONE, QUOTA3, QUOTA4, QUOTA5, QUOTA6, QUOTA7, QUOTA8, QUOTA9, QUOTA10, QUOTA11,
  QUOTA12, QUOTA13, QUOTA14, QUOTA15, QUOTA16, QUOTA17, QUOTA18, QUOTA19, QUOTA20, QUOTA21, QUOTA22, QUOTA23,
  QUOTA24, QUOTA25, QUOTA26, QUOTA27, IDBRAND)
VALUES (900, 100, 1200, -1030, 20, 1200, -1070, 20, 1200, -1110, 25, 0, 0, 0, 0, 0, 0, 1020, -1310, 15,
        1600, -1310, 15, 1200, -1150, 15, 0, 1),
       (901, 104, -1860, -1310, 20, -1300, -1250, 15, -1280, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
       (902, 105, 1200, -1030, 20, 1200, -1070, 20, 1200, -1110, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1600, -1310, 15, 1200, -1150, 15, 0, 2),
       (903, 106, -1860, -1310, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);

INSERT INTO [QUOTE_PLUGFAN] (IDQUOTAPF, MODELLO, DIAMVENT, MOTORE, ALTEZZA, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10,
  VALORE11, VALORE12, IDBRAND, VALORE14, VALORE15, VALORE16)
VALUES (1, 'PF', '400', '4P', 650, 0, 1, 120, 0, 0, 0, 80, 1, 0, 0, 0),
       (2, 'PF', '400', '4P', 650, 0, 1, 120, 0, 0, 0, 80, 2, 0, 0, 0);

INSERT INTO [VENTILATORI ZIEHL] (IDZIEHL, CodInterno, VALORE3, VALORE8, VALORE20, ATTIVO)
VALUES (1, 'ZA-400', 12.5, 4, 1.5, -1), (2, 'ZA-500', 18.0, 4, 2.2, 0);

INSERT INTO [VENTILATORI EBM] (IDEBM, CODE, MODELLO, DESCR, VALORE5, VALORE6, VALORE7, VALORE8, VALORE10)
VALUES (1, '10001', 'K3G400', 'Plug fan 400', 1, 2, 3, 4, 2.5), (2, '10002', 'K3G500', 'Plug fan 500', 1, 2, 3, 4, 3.5);

-- Length rules: a base length, rules that replace it, formulas ("=") and
-- conditions, some for one machine only.
INSERT INTO [INFO LEN SEZIONI] (IDINFOLEN, IDSEZIONE, IDMACCHINA, VALORE, CONDIZIONE, INCREMENTO, SOSTITUISCI, [ORDER])
VALUES (1, 21, 0, '800', '', 0, 0, 1),
       (7, 20, 0, '500', '', 1, 0, 1), (8, 20, 0, '=500*2', '1', 0, 1, 2),
       (9, 25, 0, '90', '', 0, 0, 1), (2001, 26, 0, '=400+50', '', 0, 0, 1),
       (2002, 3, 0, '450', '', 0, 0, 1), (2003, 16, 0, '800', '', 0, 0, 1), (2004, 24, 0, '700', '', 0, 0, 1);

INSERT INTO [PULEGGE] (IDPULEGGIA, DIAMETRO, GOLE, ABILITATA, TIPO, CODICE, BUSSOLA, PESO)
VALUES (1, 112, 1, -1, 'SPA', 'SPA112-1', '1610', 1.1), (2, 132, 2, -1, 'SPA', 'SPA132-2', '2012', 2.0),
       (3, 150, 2, 0, 'SPB', 'SPB150-2', '2517', 3.1);

-- The section kinds with the base name of their picture and block files
-- (disegni/<name>.svg, dwg/<name>.dxf and <name>PT.dxf).
INSERT INTO [SEZIONI] (IDSEZIONE, DESCR, IDDESCR, NOMEBASE, VALORE9, VALORE10, VALORE11, IDSEZLENCUSTADVOPTION)
VALUES (2, 'Condenser coil', 0, 'batteriacalda', 0, 0, 0, -1), (3, 'Cooling coil', 0, 'batteriafredda', 0, 0, 0, -1),
       (4, 'Heating coil', 0, 'batteriacalda', 0, 0, 0, -1), (5, 'Electric heater', 0, 'resistenza', 0, 0, 0, -1),
       (6, 'One-damper mixing box', 10250, 'camera1', 0, 0, 0, -1), (7, 'Two-damper mixing box', 10260, 'camera2', 0, 0, 0, -1),
       (8, 'Three-damper mixing box', 10270, 'camera3', 0, 0, 0, -1), (9, 'Carbon filter', 10280, 'filtrocarbone', 0, 0, 0, -1),
       (10, 'Cell filter', 10290, 'filtro', 0, 0, 0, -1), (11, 'Bag filter', 10310, 'filtrotasche', 0, 0, 0, -1),
       (12, 'Cell and bag filter', 10300, 'filtrocelle', 0, 0, 0, -1), (13, 'Absolute filter', 10320, 'filtroassoluto', 0, 0, 0, -1),
       (14, 'Rotary filter', 10330, 'prefiltro', 0, 0, 0, -1), (15, 'Multizone', 0, 'multizona', 0, 0, 0, -1),
       (16, 'Plenum', 0, 'plenum', 0, 0, 0, -1), (17, 'Steam humidifier', 0, 'umidvapore', 0, 0, 0, -1),
       (18, 'Pack humidifier', 0, 'umidpacco', 0, 0, 0, -1), (19, 'Nozzle humidifier', 0, 'umidugelli', 0, 0, 0, -1),
       (20, 'Silencer', 0, 'silenziatore', 0, 0, 0, -1), (21, 'Fan', 0, 'ventilatore', 0, 0, 0, -1),
       (22, 'Plate heat recovery', 0, 'recstatico', 0, 0, 0, -1), (23, 'Rotary heat recovery', 0, 'recrotativo', 0, 0, 0, -1),
       (24, 'Empty section', 0, 'plenumsm', 0, 0, 0, -1), (25, 'Junction', 0, 'giunzione', 0, 0, 0, -1),
       (26, 'Inspection', 0, 'ispezione', 0, 0, 0, -1);

INSERT INTO [ESCLUDI VENTILATORI] (IDESCLUSO, DITTA, SERIE, CODVENTINGRIGLIA, DESCR, OPZSPECIALE)
VALUES (1, 3, 2, 'K3G400', 'Plug fan for fan grids', 0);

INSERT INTO [FILEDWGREGOLAZIONE] (IDBLOCCOREG, IDSEZIONE, COND, NOMEBLOCCO, FILEDWG, LAYER, DESCR, CONDLAYER, ORDERBLOCK, COND1)
VALUES (1, 21, '', 'INVERTER', 'REG21.DWG', 'REG', 'Inverter', '', 1, '');

INSERT INTO [VALVE_SELECTION] (IDFAMIGLIAVALVOLA, TIPOLOGIA, MODELLO, TIPOVIE, TEMPMIN, TEMPMAX, FLOWMIN, FLOWMAX, KVSMIN, KVSMAX,
  COSTRUTTORE, DESCRFAM)
VALUES (1, 1, 16, 3, -10, 120, 0, 100000, 0.63, 40, 1, 'Three-way valve PN16'),
       -- the automatic classes of maker 1: two-way, three-way and without a linked section (-1)
       (2, 2, 40, 2, -10, 120, 0, 100000, 1.0, 63, 1, 'Two-way valve PN40'),
       (3, 2, 40, 3, -10, 120, 0, 100000, 1.0, 63, 1, 'Three-way valve PN40'),
       (4, 2, 40, -1, -10, 120, 0, 100000, 1.0, 63, 1, 'Valve PN40');

INSERT INTO [VALVE_TYPE] (IDVALVOLA, MATNr, KVS, DN, ATTUATORE_ASSOCIATO, INSTALLAZIONE, ValveSelectionTabID, IDDESCRVALVE,
  DESCRVALVE, TEMPMINVALVOLA, TEMPMAXVALVOLA, IDDESCRVALVE2, IDDESCRVALVE3, IDDESCRVALVE4)
VALUES (1, 'V3-15-2.5', 2.5, 15, 'ACT-24', 'KIT-15', 1, 0, 'Valve DN15 kvs 2.5', -10, 120, 0, 0, 0),
       (2, 'V3-20-6.3', 6.3, 20, 'ACT-24', 'KIT-20', 1, 0, 'Valve DN20 kvs 6.3', -10, 120, 0, 0, 0),
       (1001, 'V2-15-2.5', 2.5, 15, 'ACT-24', 'KIT-15', 2, 220345, 'Valve DN15 kvs 2.5', -10, 120, 0, 0, 0),
       (1002, 'V2-20-4', 4, 20, 'ACT-24', 'KIT-20', 2, 220345, 'Valve DN20 kvs 4', -10, 120, 0, 0, 0),
       (1003, 'V2-25-6.3', 6.3, 25, 'ACT-24', 'KIT-25', 2, 220345, 'Valve DN25 kvs 6.3', -10, 120, 0, 0, 0),
       (1004, 'V2-32-10', 10, 32, 'ACT-24', 'KIT-32', 2, 220345, 'Valve DN32 kvs 10', -10, 120, 0, 0, 0),
       (1005, 'V2-40-16', 16, 40, 'ACT-24', 'KIT-40', 2, 220345, 'Valve DN40 kvs 16', -10, 120, 0, 0, 0),
       (1006, 'V2-50-25', 25, 50, 'ACT-24', 'KIT-50', 2, 220345, 'Valve DN50 kvs 25', -10, 120, 0, 0, 0),
       (1007, 'V2-65-40', 40, 65, 'ACT-24', 'KIT-65', 2, 220345, 'Valve DN65 kvs 40', -10, 120, 0, 0, 0),
       (1008, 'V2-80-63', 63, 80, 'ACT-24', 'KIT-80', 2, 220345, 'Valve DN80 kvs 63', -10, 120, 0, 0, 0),
       (1009, 'V3-15-2.5', 2.5, 15, 'ACT-24', 'KIT-15', 3, 220345, 'Valve DN15 kvs 2.5', -10, 120, 0, 0, 0),
       (1010, 'V3-20-4', 4, 20, 'ACT-24', 'KIT-20', 3, 220345, 'Valve DN20 kvs 4', -10, 120, 0, 0, 0),
       (1011, 'V3-25-6.3', 6.3, 25, 'ACT-24', 'KIT-25', 3, 220345, 'Valve DN25 kvs 6.3', -10, 120, 0, 0, 0),
       (1012, 'V3-32-10', 10, 32, 'ACT-24', 'KIT-32', 3, 220345, 'Valve DN32 kvs 10', -10, 120, 0, 0, 0),
       (1013, 'V3-40-16', 16, 40, 'ACT-24', 'KIT-40', 3, 220345, 'Valve DN40 kvs 16', -10, 120, 0, 0, 0),
       (1014, 'V3-50-25', 25, 50, 'ACT-24', 'KIT-50', 3, 220345, 'Valve DN50 kvs 25', -10, 120, 0, 0, 0),
       (1015, 'V3-65-40', 40, 65, 'ACT-24', 'KIT-65', 3, 220345, 'Valve DN65 kvs 40', -10, 120, 0, 0, 0),
       (1016, 'V3-80-63', 63, 80, 'ACT-24', 'KIT-80', 3, 220345, 'Valve DN80 kvs 63', -10, 120, 0, 0, 0),
       (1017, 'V0-15-2.5', 2.5, 15, 'ACT-24', 'KIT-15', 4, 220345, 'Valve DN15 kvs 2.5', -10, 120, 0, 0, 0),
       (1018, 'V0-20-4', 4, 20, 'ACT-24', 'KIT-20', 4, 220345, 'Valve DN20 kvs 4', -10, 120, 0, 0, 0),
       (1019, 'V0-25-6.3', 6.3, 25, 'ACT-24', 'KIT-25', 4, 220345, 'Valve DN25 kvs 6.3', -10, 120, 0, 0, 0),
       (1020, 'V0-32-10', 10, 32, 'ACT-24', 'KIT-32', 4, 220345, 'Valve DN32 kvs 10', -10, 120, 0, 0, 0),
       (1021, 'V0-40-16', 16, 40, 'ACT-24', 'KIT-40', 4, 220345, 'Valve DN40 kvs 16', -10, 120, 0, 0, 0),
       (1022, 'V0-50-25', 25, 50, 'ACT-24', 'KIT-50', 4, 220345, 'Valve DN50 kvs 25', -10, 120, 0, 0, 0),
       (1023, 'V0-65-40', 40, 65, 'ACT-24', 'KIT-65', 4, 220345, 'Valve DN65 kvs 40', -10, 120, 0, 0, 0),
       (1024, 'V0-80-63', 63, 80, 'ACT-24', 'KIT-80', 4, 220345, 'Valve DN80 kvs 63', -10, 120, 0, 0, 0);

INSERT INTO [PESI sezione baTTERIE] (IDMACCHINA, VALORE2, VALORE3) VALUES
  (101, 26.0, 20.0),
  (102, 34.0, 26.0),
  (103, 42.0, 32.0),
  (104, 50.0, 38.0),
  (105, 58.0, 44.0);

INSERT INTO [REGOLAZIONE_STAMPA_SELECT] (IDREGSTAMPA, ORDERSTAMPA, IDDESCR, COND, DESCR, IDSEZIONE, RPTSTAMPA, GRASSETTO)
VALUES (1, 1, 987030, '', 'Controller', 0, 1, 1), (2, 2, 987031, '', 'Supply fan with inverter', 21, 1, 0),
  (3, 3, 987032, '', 'Dirty filter alarm', 99, 1, 0), (4, 4, 987033, '', 'Controls components', 0, 2, 1),
  (5, 5, 0, '', 'Selected controls options', -100, 2, 0), (6, 6, 987035, '@ISREG@', 'Supervision', 0, 99, 0);

INSERT INTO [REGOLAZIONE_STAMPA_SUMMARY] (IDREGSTAMPASUMM, ORDERSTAMPA, INTESTAZIONE, VALORE, COND, DESCR, IDSEZIONE, RPTSTAMPA, GRASSETTO)
VALUES (1, 1, 'Controller', '1', '', 'Controller', 0, 1, 1);

INSERT INTO [REGOLAZIONE_VALIDITY_RULES] (IDREGVALIDITY, ORDERRULES, CONTROLLORE, COND, COND1, IDDESCRWARNING, TYPEWARNING, DESCR, IDSEZIONE)
VALUES (1, 1, 1, '', '', 0, 0, 'Controller present', 0);

-- Eurovent coefficients, valid from their year on; every factor 1.0 in the demo.
INSERT INTO [COEFFICIENTI_EUROVENT] (IDCOEFFEURO, ANNO, PORTATAMIN, PORTATAMAX, DPAIR_BC, DPLIQ_BC, POT_BC, PORTLIQ_BC, DPAIR_BF,
  DPLIQ_BF, POT_BF, PORTLIQ_BF, DPAIR_BR, DPLIQ_BR, POT_BR, PORTLIQ_BR, SAFETY_BR, DPAIR_EST_RECSTAT, DPAIR_ESP_RECSTAT,
  POT_RECSTAT, DPAIR_EST_RECROT, DPAIR_ESP_RECROT, POT_RECROT, POT_VENT, POTASS_VENT, ATT_ASP_VENT, ATT_MAN_VENT,
  ATT_EXTRAPANN_VENT, OACF_RECSTAT, EATR_RECSTAT, OACF_RECROT, EATR_RECROT)
VALUES (1, 2099, 1, 10000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0);

-- Standard pressure drops (Pa); 25 end damper, 28 recirculation damper.
INSERT INTO [PERDITE DI CARICO] (P1, P2, P3, P21, P25, P28) VALUES (25, 40, 60, 1, 15, 10);

INSERT INTO [ATTENUAZIONI_SEZ] (idatt, B63, B125, B250, B500, B1000, B2000, B4000, B8000)
VALUES (1, 1, 2, 3, 4, 5, 5, 4, 3), (2, 2, 4, 8, 12, 15, 14, 12, 10), (3, 0, 1, 1, 2, 2, 2, 1, 1);

-- Further attenuation rows (dB, 63 Hz to 8 kHz): sections by type code,
-- the rest of the casing insulation (253-254, 303-304, 351-354) and the
-- casing rows of execution type 3 (the codes times ten).
INSERT INTO [ATTENUAZIONI_SEZ] (idatt, B63, B125, B250, B500, B1000, B2000, B4000, B8000)
VALUES (4, 0, 1, 1, 2, 2, 2, 1, 1),
  (6, 1, 1, 2, 2, 3, 3, 2, 2),
  (10, 0, 0, 1, 1, 1, 1, 1, 1),
  (11, 0, 1, 1, 1, 2, 2, 2, 1),
  (20, 4, 7, 12, 18, 24, 22, 17, 12),
  (2010, 14, 18, 22, 26, 30, 32, 34, 36),
  (2020, 18, 22, 27, 31, 35, 37, 39, 41),
  (2030, 16, 20, 24, 28, 32, 34, 36, 38),
  (2040, 20, 24, 29, 33, 37, 39, 41, 43),
  (2510, 16, 20, 24, 28, 32, 34, 36, 38),
  (2520, 20, 24, 29, 33, 37, 39, 41, 43),
  (253, 18, 22, 26, 30, 34, 36, 38, 40),
  (2530, 18, 22, 26, 30, 34, 36, 38, 40),
  (254, 22, 26, 31, 35, 39, 41, 43, 45),
  (2540, 22, 26, 31, 35, 39, 41, 43, 45),
  (3010, 17, 21, 25, 29, 33, 35, 37, 39),
  (3020, 21, 25, 30, 34, 38, 40, 42, 44),
  (303, 19, 23, 27, 31, 35, 37, 39, 41),
  (3030, 19, 23, 27, 31, 35, 37, 39, 41),
  (304, 23, 27, 32, 36, 40, 42, 44, 46),
  (3040, 23, 27, 32, 36, 40, 42, 44, 46),
  (351, 19, 23, 27, 31, 35, 37, 39, 41),
  (3510, 19, 23, 27, 31, 35, 37, 39, 41),
  (352, 23, 27, 32, 36, 40, 42, 44, 46),
  (3520, 23, 27, 32, 36, 40, 42, 44, 46),
  (353, 21, 25, 29, 33, 37, 39, 41, 43),
  (3530, 21, 25, 29, 33, 37, 39, 41, 43),
  (354, 25, 29, 34, 38, 42, 44, 46, 48),
  (3540, 25, 29, 34, 38, 42, 44, 46, 48);

-- Casing and fan attenuation rows (dB, 63 Hz to 8 kHz): fans by face area
-- class (101 up to 1 m2 ... 104 above 6 m2) per metre of length, fan inlet
-- and outlet (210, 211), casing insulation by allowance (201-204, +50 with
-- a thermal break; 301-304 for insulation code 2).
INSERT INTO [ATTENUAZIONI_SEZ] (idatt, B63, B125, B250, B500, B1000, B2000, B4000, B8000)
VALUES (101, 2, 4, 7, 10, 12, 12, 10, 8), (102, 1.5, 3, 6, 9, 11, 11, 9, 7), (103, 1, 2.5, 5, 8, 10, 10, 8, 6),
       (104, 1, 2, 4, 7, 9, 9, 7, 5), (210, 1, 1, 2, 3, 3, 3, 2, 2), (211, 1, 2, 2, 3, 4, 4, 3, 2),
       (201, 12, 16, 20, 24, 28, 30, 32, 32), (202, 14, 18, 23, 27, 31, 33, 35, 35),
       (203, 13, 17, 22, 26, 30, 32, 34, 34), (204, 15, 19, 24, 29, 33, 35, 37, 37),
       (251, 13, 17, 21, 25, 29, 31, 33, 33), (252, 15, 19, 24, 28, 32, 34, 36, 36),
       (301, 10, 14, 18, 22, 26, 28, 30, 30), (302, 12, 16, 21, 25, 29, 31, 33, 33);

-- Labour hours of the demo sizes (by real machine id).
INSERT INTO [ORE LAVORAZIONE] (IDMACCHINA, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6)
VALUES (101, 4, 6, 1.5, 2, 0.5), (102, 5, 7, 1.75, 2.5, 0.5), (103, 6, 8, 2, 3, 0.75), (104, 7, 10, 2.5, 3.5, 1),
       (105, 8, 12, 3, 4, 1);

-- Hole patterns: 1 screws along x at a 100 mm pitch from 50 mm to 50 mm off
-- the far end of the unit's width; 2 rivets along y at most 150 mm apart
-- over the unit's height; 3 four fixing holes; 4 along y counted on half
-- the base; 5 only from the second position of the unit on. Their part
-- codes: the casing sheet "LAM-MZ", the fan base "BASE-VT" and the inner
-- panels' fallback "PANN-I".
INSERT INTO [FORI PER LAMIERE] (IDFORO, CODICELAM, POSX, POSY, PASSO, DIAMETRO, DIREZIONE, NFORI, FINEX, FINEY, VALORE11,
  DIAMETRO1, CONDIZIONE, RIFX, RIFY)
VALUES (1, 'LAM-MZ', '50', '20', '100', '6.5', 0, '0', '@BASE@-50', '20', 0, '12', '', 2, 9),
       (2, 'PANN-I', '30', '30', '-150', '4.2', 1, '0', '30', '@ALT@-30', 0, '8', NULL, 2, 9),
       (3, 'BASE-VT', '25', '25', '0', '9', 0, '4', '0', '0', 0, '0', '', 4, 0),
       (4, 'BASE-VT', '40', '0', '100', '5', 10, '0', '0', '0', 0, '0', '', 2, 1),
       (5, 'LAM-MZ', '10', '10', '50', '5', 0, '0', '500', '10', 0, '0', '@SECPOS@>1', 0, 1);

-- The multizone section (15): its casing sheet by weight with a row of
-- screws (pattern 1), screws and a panel listed without price, the fan base
-- sub-assembly (160) and a sheet of the controls equipment.
INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA14, MATERIALE, SPESSORE,
  CODPREZZO, IDDESCR, UM, CONDIZIONE, IDMACCHINA, REGOLAZIONE)
VALUES
  (15101, 15, 2, 'LAM-MZ', 1, '2000', '1000', '1', '1', 1.2, NULL, 700140, 'Kg.', NULL, 0, 0),
  (15102, 15, 1, 'VITI-MZ', 2, NULL, NULL, '4', '1', 0, NULL, 700130, 'N.', NULL, 0, 0),
  (15103, 15, 0, 'PAN-MZ', 3, '800', '600', '1', '1', 1.0, NULL, 700140, 'N.', '@CLASSE3@', 0, 0),
  (15104, 15, 160, 'SUB-160', 4, '300', '200', '1', '-1', -1, NULL, 700150, 'N.', NULL, 0, 0),
  (15105, 15, 2, 'LAM-REG', 5, '1000', '500', '1', '1', 1.2, NULL, 0, 'Kg.', NULL, 0, 1);

INSERT INTO [PARAMETERS] (IDPARAMETRO, CODICE, NOME, VALORE, AUX, IDFORO)
VALUES (15101, 'LAM-MZ', 'Viti', '@NFORI@', 0, 1), (15102, 'LAM-MZ', 'Passo', '@STEP@', 0, 1),
       (15103, 'LAM-MZ', 'Seconda', '@NFORI@', 0, 5);

-- The fan base sub-assembly: a motor priced with a factor, a gasket
-- listed by its text, its sheet by weight, clips priced apart from the
-- price and a part whose price is a formula (not priced here).
INSERT INTO SUBASSEMBLY (IDSUBASSEMBLY, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA14, MATERIALE, SPESSORE, CODPREZZO,
  IDDESCR, UM, FATTOREQTA, FORMULA0, FORMULA1, IDMACCHINA)
VALUES (160001, 160, 1, 'MOTOR', 1, '3', '1', 0, 'MOTORE-4P-1.5', 700152, 'N.', '1.1', NULL, NULL, 0),
       (160002, 160, 3, 'GASKET', 2, '4', '1', 0, NULL, 700151, 'M', NULL, NULL, NULL, 0),
       (160003, 160, 2, 'SUB-LAM', 3, '1', '1', 2.0, NULL, 0, 'Kg.', NULL, '1000', '1000', 0),
       (160004, 160, 5, 'CLIP', 4, '2', '1', 0, 'V3-15-2.5', 0, 'N.', NULL, NULL, NULL, 0),
       (160005, 160, 0, 'FORMULA', 5, '1', '1', 0, '=5', 700130, 'N.', NULL, NULL, NULL, 0);

-- The unit's own labour under catalogue id 11000 (minutes).
INSERT INTO [TEMPI MANODOPERA] (IDTEMPO, IDSEZIONE, CENTROCOSTO, FORMULA, CONDIZIONE, ORDINE, DESCR, CONDACCANTONA)
VALUES (3001, 11000, 7, '45', '', 1, 'Unit final assembly', ''), (3002, 11000, 5, '20', '', 2, 'Unit test', ''),
       (3003, 11000, 6, '30', '0', 3, 'Base frame welding', ''), (3004, 11000, 4, '15', '', 4, 'Packing', '1');

-- Per-brand multipliers: 1.0 except the cell-filter face-velocity limit (column 12), 2.5 m/s.
INSERT INTO [MOLTIPLICATORI VARI] (IDBRAND, M12) VALUES (1, 2.5), (2, 2.5), (5, 2.5), (7, 2.5);

-- Climatic design conditions of a few locations.
INSERT INTO ASHRAE2017 (ID, COUNTRY, PLACE, TDRYS, TWES, TDWPS, TDRYW, ELEVATION, LATITUDE, LONGITUDE)
VALUES (1, 'Italy', 'Milano Linate', 33.2, 23.4, 21.9, -4.3, 103, 45.43, 9.28),
       (2, 'Italy', 'Roma Fiumicino', 31.8, 23.1, 22.0, 1.4, 3, 41.80, 12.23),
       (3, 'Germany', 'Muenchen', 30.1, 19.8, 16.9, -12.2, 453, 48.35, 11.79),
       (4, 'United Arab Emirates', 'Dubai', 43.6, 28.9, 28.2, 13.5, 5, 25.25, 55.36);

-- The inspection section (26): screws bought in, its door panel, a window
-- priced apart when accessory 48 is chosen, a drip separator sized by the
-- unit (from the second position on), its sheet by weight with two coded
-- parameters, and its gasket.
INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA2, FORMULA6, FORMULA14,
  MATERIALE, SPESSORE, CODPREZZO, IDDESCR, UM, CONDIZIONE, CONDALTERNATIVA, IDMACCHINA, REGOLAZIONE)
VALUES
  (20001, 26, 1, 'VITI-ISP', 1, NULL, NULL, NULL, NULL, '8', '1', 0, 'VITI-INOX', 700130, 'N.', '', '', 0, 0),
  (20002, 26, 0, 'PAN-ISP', 2, '@BASE1@', '@GETLEN@', '25', '25', '1', '1', 1.0, '-1', 0, 'MQ', '', '', 0, 0),
  (20003, 26, 1, 'OBLO-ISP', 3, NULL, NULL, NULL, NULL, '1', '1', 0, 'OBLO-ISP', 700131, 'N.', '', '@CHK48@', 0, 0),
  (20004, 26, 1, 'SEP-ISP', 4, NULL, NULL, NULL, NULL, '1', '1', 0, '?SEPINOXSTD', 0, 'N.', '@SECPOS@>1', '', 0, 0),
  (20005, 26, 2, 'LAM-ISP', 5, '@BASE@', '@ALT@', NULL, NULL, '2', '1', 1.2, '', 0, 'Kg.', '', '', 0, 0),
  (20006, 26, 3, 'GUARN-ISP', 6, NULL, NULL, NULL, NULL, '@GETLEN@/1000*2', '1', 0, 'GUARN', 0, 'M', '', '', 0, 0);

-- Coded parameters of the inspection sheet.
INSERT INTO [PARAMETERS] (IDPARAMETRO, CODICE, NOME, VALORE, AUX, IDFORO)
VALUES (1, 'LAM-ISP', 'Foro maniglia', '@BASE@/2', 0, 0), (2, 'LAM-ISP', 'Fori fissaggio', '8', 0, 0);

-- Controls blocks of every section (a probe on the first one only) and of
-- the inspection section.
INSERT INTO [FILEDWGREGOLAZIONE] (IDBLOCCOREG, IDSEZIONE, COND, NOMEBLOCCO, FILEDWG, LAYER, DESCR, CONDLAYER, ORDERBLOCK, COND1)
VALUES (2, 99, '@SECPOS@=1', 'SONDA-T', 'REG99.DWG', 'REG', 'Temperature probe', '', 2, ''),
       (3, 26, '', 'FINECORSA', 'REG26.DWG', 'REG', 'Door switch', '@ONTOP@', 3, '@CHK48@');

-- Mixing boxes and filter sections: per-size rows of the demo sizes (real
-- machine ids 101-105), the filter catalogue, attenuation rows, the
-- edition's face-velocity limits, section definitions, parts, labour times
-- and the options of types 6, 7, 8, 28 and 9-14.
INSERT INTO CAMERE_MISCELA (IDMacchina, L1, L2, L3, L4, L5, L6, L7, L8, L9, S1D, S2D, S3D, PESOSERR1, PESOSERR2, PESOSERR3) VALUES
  (101, 700, 510, 210, 700, 410, 210, 510, 500, 250, 20, 15, 10, 18, 14, 10),
  (102, 1000, 610, 310, 1000, 510, 210, 610, 800, 400, 25, 20, 15, 24, 19, 14),
  (103, 1300, 810, 410, 1300, 710, 310, 810, 1100, 550, 30, 25, 20, 30, 24, 18),
  (104, 1600, 1110, 510, 1600, 1010, 510, 1110, 1400, 700, 35, 30, 25, 36, 29, 22),
  (105, 1900, 1410, 710, 1900, 1310, 610, 1410, 1700, 850, 40, 35, 30, 42, 34, 26);

INSERT INTO [LUNGHEZZA_SEZIONI] (IDMacchina, VALORE2) VALUES (101, 300), (102, 350), (103, 400), (104, 450), (105, 500);

INSERT INTO [PESI SERRANDE] (IDMACCHINA, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, VALORE18, VALORE19) VALUES
  (101, 14.0, 11.0, 7.0, 12.0, 8.0, 4.0, 3.0, 2.0, 5.0, 4.0, 3.0, 45.0, 52.0, 58.0, 70.0, 82.0, 95.0, 110.0),
  (102, 18.9, 14.9, 9.5, 16.2, 10.8, 5.4, 4.1, 2.7, 6.8, 5.4, 4.1, 60.8, 70.2, 78.3, 94.5, 110.7, 128.2, 148.5),
  (103, 23.8, 18.7, 11.9, 20.4, 13.6, 6.8, 5.1, 3.4, 8.5, 6.8, 5.1, 76.5, 88.4, 98.6, 119.0, 139.4, 161.5, 187.0),
  (104, 28.7, 22.5, 14.3, 24.6, 16.4, 8.2, 6.1, 4.1, 10.2, 8.2, 6.1, 92.2, 106.6, 118.9, 143.5, 168.1, 194.7, 225.5),
  (105, 33.6, 26.4, 16.8, 28.8, 19.2, 9.6, 7.2, 4.8, 12.0, 9.6, 7.2, 108.0, 124.8, 139.2, 168.0, 196.8, 228.0, 264.0);

INSERT INTO SEZIONI_FILTRANTI (IDMacchina, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, L13, L14) VALUES
  (101, 300, 650, 750, 500, 600, 0, 0, 0, 0.80, 0.50, 0, 300, 350),
  (102, 300, 650, 750, 500, 600, 0, 0, 0, 1.10, 0.70, 0, 300, 350),
  (103, 300, 650, 750, 500, 600, 0, 0, 0, 1.40, 0.90, 0, 300, 350),
  (104, 300, 650, 750, 500, 600, 0, 0, 0, 1.70, 1.10, 0, 300, 350),
  (105, 300, 650, 750, 500, 600, 0, 0, 0, 2.00, 1.30, 0, 300, 350);

INSERT INTO [PESI FILTRI] (IDMACCHINA, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, VALORE18, VALORE19, VALORE20, VALORE21, VALORE22, VALORE23, VALORE24, VALORE25, VALORE26, VALORE27, VALORE28, VALORE29, VALORE30) VALUES
  (101, 6.0, 4.0, 5.0, 7.0, 9.0, 0.0, 10.0, 12.0, 14.0, 16.0, 13.0, 15.0, 17.0, 19.0, 18.0, 24.0, 0.0, 3.0, 5.0, 26.0, 4.0, 6.0, 5.0, 7.0, 30.0, 30.0, 5.0, 7.0, 6.0),
  (1101, 7.2, 4.8, 6.0, 8.4, 10.8, 0.0, 12.0, 14.4, 16.8, 19.2, 15.6, 18.0, 20.4, 22.8, 21.6, 28.8, 0.0, 3.6, 6.0, 31.2, 4.8, 7.2, 6.0, 8.4, 36.0, 36.0, 6.0, 8.4, 7.2),
  (102, 8.4, 5.6, 7.0, 9.8, 12.6, 0.0, 14.0, 16.8, 19.6, 22.4, 18.2, 21.0, 23.8, 26.6, 25.2, 33.6, 0.0, 4.2, 7.0, 36.4, 5.6, 8.4, 7.0, 9.8, 42.0, 42.0, 7.0, 9.8, 8.4),
  (1102, 10.1, 6.7, 8.4, 11.8, 15.1, 0.0, 16.8, 20.2, 23.5, 26.9, 21.8, 25.2, 28.6, 31.9, 30.2, 40.3, 0.0, 5.0, 8.4, 43.7, 6.7, 10.1, 8.4, 11.8, 50.4, 50.4, 8.4, 11.8, 10.1),
  (103, 10.8, 7.2, 9.0, 12.6, 16.2, 0.0, 18.0, 21.6, 25.2, 28.8, 23.4, 27.0, 30.6, 34.2, 32.4, 43.2, 0.0, 5.4, 9.0, 46.8, 7.2, 10.8, 9.0, 12.6, 54.0, 54.0, 9.0, 12.6, 10.8),
  (1103, 13.0, 8.6, 10.8, 15.1, 19.4, 0.0, 21.6, 25.9, 30.2, 34.6, 28.1, 32.4, 36.7, 41.0, 38.9, 51.8, 0.0, 6.5, 10.8, 56.2, 8.6, 13.0, 10.8, 15.1, 64.8, 64.8, 10.8, 15.1, 13.0),
  (104, 13.2, 8.8, 11.0, 15.4, 19.8, 0.0, 22.0, 26.4, 30.8, 35.2, 28.6, 33.0, 37.4, 41.8, 39.6, 52.8, 0.0, 6.6, 11.0, 57.2, 8.8, 13.2, 11.0, 15.4, 66.0, 66.0, 11.0, 15.4, 13.2),
  (1104, 15.8, 10.6, 13.2, 18.5, 23.8, 0.0, 26.4, 31.7, 37.0, 42.2, 34.3, 39.6, 44.9, 50.2, 47.5, 63.4, 0.0, 7.9, 13.2, 68.6, 10.6, 15.8, 13.2, 18.5, 79.2, 79.2, 13.2, 18.5, 15.8),
  (105, 15.6, 10.4, 13.0, 18.2, 23.4, 0.0, 26.0, 31.2, 36.4, 41.6, 33.8, 39.0, 44.2, 49.4, 46.8, 62.4, 0.0, 7.8, 13.0, 67.6, 10.4, 15.6, 13.0, 18.2, 78.0, 78.0, 13.0, 18.2, 15.6),
  (1105, 18.7, 12.5, 15.6, 21.8, 28.1, 0.0, 31.2, 37.4, 43.7, 49.9, 40.6, 46.8, 53.0, 59.3, 56.2, 74.9, 0.0, 9.4, 15.6, 81.1, 12.5, 18.7, 15.6, 21.8, 93.6, 93.6, 15.6, 21.8, 18.7);

-- Frames (LARGHEZZA, ALTEZZA, PROFONDITA are the frame's sides DIMBTEL,
-- DIMATEL, DIMCTEL) and the cells: CODFILTRO is the price code.
INSERT INTO [TELAI PER FILTRI] (IDTELAIO, CODICE, DESCR, DIMENSIONE, PESO, PROFONDITA, LARGHEZZA, ALTEZZA)
VALUES (1, 'T592', 'Frame 592x592', 'x592x120', 2.5, 120, 610, 610), (2, 'T287', 'Frame 592x287', 'x287x120', 1.5, 120, 305, 610),
       (3, 'T592R', 'Frame 287x592', 'x592x120R', 1.5, 120, 610, 305);

INSERT INTO INFOFILTRI (IDFILTRO, IDDIMTELAIO, TIPO, EFFICIENZA, DIMA, DIMB, DIMC, CLASSE, PERDITA, CODFILTRO, DESCRFILTRO,
  DIMENSIONI, PESOFILTRO, PORTATANOM) VALUES
  (1, 1, 1, 7, 592, 592, 48, 0, 60, 'FC1-7-592x592x48', 'Cell G4 592x592x48', '592x592x48', 1.0, 3400),
  (2, 2, 1, 7, 592, 287, 48, 0, 60, 'FC1-7-592x287x48', 'Cell G4 592x287x48', '592x287x48', 1.0, 1700),
  (3, 3, 1, 7, 287, 592, 48, 0, 60, 'FC1-7-287x592x48', 'Cell G4 287x592x48', '287x592x48', 1.0, 1700),
  (4, 1, 12, 7, 592, 592, 98, 0, 60, 'FC12-7-592x592x98', 'Cell G4 592x592x98', '592x592x98', 1.0, 4250),
  (5, 2, 12, 7, 592, 287, 98, 0, 60, 'FC12-7-592x287x98', 'Cell G4 592x287x98', '592x287x98', 1.0, 2125),
  (6, 3, 12, 7, 287, 592, 98, 0, 60, 'FC12-7-287x592x98', 'Cell G4 287x592x98', '287x592x98', 1.0, 2125),
  (7, 1, 1, 6, 592, 592, 48, 0, 60, 'FC1-6-592x592x48', 'Cell G3 592x592x48', '592x592x48', 1.0, 3400),
  (8, 2, 1, 6, 592, 287, 48, 0, 60, 'FC1-6-592x287x48', 'Cell G3 592x287x48', '592x287x48', 1.0, 1700),
  (9, 3, 1, 6, 287, 592, 48, 0, 60, 'FC1-6-287x592x48', 'Cell G3 287x592x48', '287x592x48', 1.0, 1700),
  (10, 1, 12, 6, 592, 592, 98, 0, 60, 'FC12-6-592x592x98', 'Cell G3 592x592x98', '592x592x98', 1.0, 4250),
  (11, 2, 12, 6, 592, 287, 98, 0, 60, 'FC12-6-592x287x98', 'Cell G3 592x287x98', '592x287x98', 1.0, 2125),
  (12, 3, 12, 6, 287, 592, 98, 0, 60, 'FC12-6-287x592x98', 'Cell G3 287x592x98', '287x592x98', 1.0, 2125),
  (13, 1, 1, 5, 592, 592, 48, 0, 60, 'FC1-5-592x592x48', 'Cell metallic 592x592x48', '592x592x48', 1.0, 3400),
  (14, 2, 1, 5, 592, 287, 48, 0, 60, 'FC1-5-592x287x48', 'Cell metallic 592x287x48', '592x287x48', 1.0, 1700),
  (15, 3, 1, 5, 287, 592, 48, 0, 60, 'FC1-5-287x592x48', 'Cell metallic 287x592x48', '287x592x48', 1.0, 1700),
  (16, 1, 12, 5, 592, 592, 98, 0, 60, 'FC12-5-592x592x98', 'Cell metallic 592x592x98', '592x592x98', 1.0, 4250),
  (17, 2, 12, 5, 592, 287, 98, 0, 60, 'FC12-5-592x287x98', 'Cell metallic 592x287x98', '592x287x98', 1.0, 2125),
  (18, 3, 12, 5, 287, 592, 98, 0, 60, 'FC12-5-287x592x98', 'Cell metallic 287x592x98', '287x592x98', 1.0, 2125),
  (19, 1, 1, 12, 592, 592, 48, 0, 60, 'FC1-12-592x592x48', 'Cell M5 592x592x48', '592x592x48', 1.0, 3400),
  (20, 2, 1, 12, 592, 287, 48, 0, 60, 'FC1-12-592x287x48', 'Cell M5 592x287x48', '592x287x48', 1.0, 1700),
  (21, 3, 1, 12, 287, 592, 48, 0, 60, 'FC1-12-287x592x48', 'Cell M5 287x592x48', '287x592x48', 1.0, 1700),
  (22, 1, 12, 12, 592, 592, 98, 0, 60, 'FC12-12-592x592x98', 'Cell M5 592x592x98', '592x592x98', 1.0, 4250),
  (23, 2, 12, 12, 592, 287, 98, 0, 60, 'FC12-12-592x287x98', 'Cell M5 592x287x98', '592x287x98', 1.0, 2125),
  (24, 3, 12, 12, 287, 592, 98, 0, 60, 'FC12-12-287x592x98', 'Cell M5 287x592x98', '287x592x98', 1.0, 2125),
  (25, 1, 1, 13, 592, 592, 48, 0, 60, 'FC1-13-592x592x48', 'Cell M6 592x592x48', '592x592x48', 1.0, 3400),
  (26, 2, 1, 13, 592, 287, 48, 0, 60, 'FC1-13-592x287x48', 'Cell M6 592x287x48', '592x287x48', 1.0, 1700),
  (27, 3, 1, 13, 287, 592, 48, 0, 60, 'FC1-13-287x592x48', 'Cell M6 287x592x48', '287x592x48', 1.0, 1700),
  (28, 1, 12, 13, 592, 592, 98, 0, 60, 'FC12-13-592x592x98', 'Cell M6 592x592x98', '592x592x98', 1.0, 4250),
  (29, 2, 12, 13, 592, 287, 98, 0, 60, 'FC12-13-592x287x98', 'Cell M6 592x287x98', '592x287x98', 1.0, 2125),
  (30, 3, 12, 13, 287, 592, 98, 0, 60, 'FC12-13-287x592x98', 'Cell M6 287x592x98', '287x592x98', 1.0, 2125),
  (31, 1, 3, 1, 592, 592, 600, 0, 60, 'FC3-1-592x592x600', 'Bag M6 592x592x600', '592x592x600', 1.0, 3400),
  (32, 2, 3, 1, 592, 287, 600, 0, 60, 'FC3-1-592x287x600', 'Bag M6 592x287x600', '592x287x600', 1.0, 1700),
  (33, 3, 3, 1, 287, 592, 600, 0, 60, 'FC3-1-287x592x600', 'Bag M6 287x592x600', '287x592x600', 1.0, 1700),
  (34, 1, 3, 2, 592, 592, 600, 0, 60, 'FC3-2-592x592x600', 'Bag F7 592x592x600', '592x592x600', 1.0, 3400),
  (35, 2, 3, 2, 592, 287, 600, 0, 60, 'FC3-2-592x287x600', 'Bag F7 592x287x600', '592x287x600', 1.0, 1700),
  (36, 3, 3, 2, 287, 592, 600, 0, 60, 'FC3-2-287x592x600', 'Bag F7 287x592x600', '287x592x600', 1.0, 1700),
  (37, 1, 3, 3, 592, 592, 600, 0, 60, 'FC3-3-592x592x600', 'Bag F8 592x592x600', '592x592x600', 1.0, 3400),
  (38, 2, 3, 3, 592, 287, 600, 0, 60, 'FC3-3-592x287x600', 'Bag F8 592x287x600', '592x287x600', 1.0, 1700),
  (39, 3, 3, 3, 287, 592, 600, 0, 60, 'FC3-3-287x592x600', 'Bag F8 287x592x600', '287x592x600', 1.0, 1700),
  (40, 1, 3, 4, 592, 592, 600, 0, 60, 'FC3-4-592x592x600', 'Bag F9 592x592x600', '592x592x600', 1.0, 3400),
  (41, 2, 3, 4, 592, 287, 600, 0, 60, 'FC3-4-592x287x600', 'Bag F9 592x287x600', '592x287x600', 1.0, 1700),
  (42, 3, 3, 4, 287, 592, 600, 0, 60, 'FC3-4-287x592x600', 'Bag F9 287x592x600', '287x592x600', 1.0, 1700),
  (43, 1, 4, 1, 592, 592, 500, 0, 60, 'FC4-1-592x592x500', 'Bag M6 592x592x500', '592x592x500', 1.0, 3400),
  (44, 2, 4, 1, 592, 287, 500, 0, 60, 'FC4-1-592x287x500', 'Bag M6 592x287x500', '592x287x500', 1.0, 1700),
  (45, 3, 4, 1, 287, 592, 500, 0, 60, 'FC4-1-287x592x500', 'Bag M6 287x592x500', '287x592x500', 1.0, 1700),
  (46, 1, 4, 2, 592, 592, 500, 0, 60, 'FC4-2-592x592x500', 'Bag F7 592x592x500', '592x592x500', 1.0, 3400),
  (47, 2, 4, 2, 592, 287, 500, 0, 60, 'FC4-2-592x287x500', 'Bag F7 592x287x500', '592x287x500', 1.0, 1700),
  (48, 3, 4, 2, 287, 592, 500, 0, 60, 'FC4-2-287x592x500', 'Bag F7 287x592x500', '287x592x500', 1.0, 1700),
  (49, 1, 4, 3, 592, 592, 500, 0, 60, 'FC4-3-592x592x500', 'Bag F8 592x592x500', '592x592x500', 1.0, 3400),
  (50, 2, 4, 3, 592, 287, 500, 0, 60, 'FC4-3-592x287x500', 'Bag F8 592x287x500', '592x287x500', 1.0, 1700),
  (51, 3, 4, 3, 287, 592, 500, 0, 60, 'FC4-3-287x592x500', 'Bag F8 287x592x500', '287x592x500', 1.0, 1700),
  (52, 1, 4, 4, 592, 592, 500, 0, 60, 'FC4-4-592x592x500', 'Bag F9 592x592x500', '592x592x500', 1.0, 3400),
  (53, 2, 4, 4, 592, 287, 500, 0, 60, 'FC4-4-592x287x500', 'Bag F9 592x287x500', '592x287x500', 1.0, 1700),
  (54, 3, 4, 4, 287, 592, 500, 0, 60, 'FC4-4-287x592x500', 'Bag F9 287x592x500', '287x592x500', 1.0, 1700),
  (55, 1, 14, 8, 592, 592, 292, 0, 60, 'FC14-8-592x592x292', 'Absolute E10 592x592x292', '592x592x292', 1.0, 3400),
  (56, 2, 14, 8, 592, 287, 292, 0, 60, 'FC14-8-592x287x292', 'Absolute E10 592x287x292', '592x287x292', 1.0, 1700),
  (57, 3, 14, 8, 287, 592, 292, 0, 60, 'FC14-8-287x592x292', 'Absolute E10 287x592x292', '287x592x292', 1.0, 1700),
  (58, 1, 14, 9, 592, 592, 292, 0, 60, 'FC14-9-592x592x292', 'Absolute E12 592x592x292', '592x592x292', 1.0, 3400),
  (59, 2, 14, 9, 592, 287, 292, 0, 60, 'FC14-9-592x287x292', 'Absolute E12 592x287x292', '592x287x292', 1.0, 1700),
  (60, 3, 14, 9, 287, 592, 292, 0, 60, 'FC14-9-287x592x292', 'Absolute E12 287x592x292', '287x592x292', 1.0, 1700),
  (61, 1, 14, 10, 592, 592, 292, 0, 60, 'FC14-10-592x592x292', 'Absolute H13 592x592x292', '592x592x292', 1.0, 3400),
  (62, 2, 14, 10, 592, 287, 292, 0, 60, 'FC14-10-592x287x292', 'Absolute H13 592x287x292', '592x287x292', 1.0, 1700),
  (63, 3, 14, 10, 287, 592, 292, 0, 60, 'FC14-10-287x592x292', 'Absolute H13 287x592x292', '287x592x292', 1.0, 1700),
  (64, 1, 14, 11, 592, 592, 292, 0, 60, 'FC14-11-592x592x292', 'Absolute H14 592x592x292', '592x592x292', 1.0, 3400),
  (65, 2, 14, 11, 592, 287, 292, 0, 60, 'FC14-11-592x287x292', 'Absolute H14 592x287x292', '592x287x292', 1.0, 1700),
  (66, 3, 14, 11, 287, 592, 292, 0, 60, 'FC14-11-287x592x292', 'Absolute H14 287x592x292', '287x592x292', 1.0, 1700),
  (67, 1, 8, 3, 592, 592, 450, 0, 60, 'FC8-3-592x592x450', 'Carbon 592x592x450', '592x592x450', 1.0, 3000),
  (68, 2, 8, 3, 592, 287, 450, 0, 60, 'FC8-3-592x287x450', 'Carbon 592x287x450', '592x287x450', 1.0, 1500),
  (69, 3, 8, 3, 287, 592, 450, 0, 60, 'FC8-3-287x592x450', 'Carbon 287x592x450', '287x592x450', 1.0, 1500),
  (70, 0, 6, 6, 600, 750, 600, 0, 60, 'FC6-6-600x750x600', 'Roll 600x750', '600x750x600', 1.0, 4500),
  (71, 0, 6, 6, 750, 1050, 600, 0, 60, 'FC6-6-750x1050x600', 'Roll 750x1050', '750x1050x600', 1.0, 7875),
  (72, 0, 6, 6, 900, 1350, 600, 0, 60, 'FC6-6-900x1350x600', 'Roll 900x1350', '900x1350x600', 1.0, 12150),
  (73, 0, 6, 6, 1200, 1650, 600, 0, 60, 'FC6-6-1200x1650x600', 'Roll 1200x1650', '1200x1650x600', 1.0, 19800),
  (74, 0, 6, 6, 1500, 1950, 600, 0, 60, 'FC6-6-1500x1950x600', 'Roll 1500x1950', '1500x1950x600', 1.0, 29250);

INSERT INTO [ATTENUAZIONI_SEZ] (idatt, B63, B125, B250, B500, B1000, B2000, B4000, B8000)
VALUES (12, 0, 1, 2, 2, 3, 3, 3, 2), (98, 1, 1, 1, 2, 2, 2, 2, 1), (99, 1, 2, 2, 3, 3, 3, 2, 2);

-- Face-velocity limits (m/s): bags (element 8), carbon banks and cells with
-- bags (9), absolute filters (11), the carbon filter's limit flag (40).
UPDATE [MOLTIPLICATORI VARI] SET M10 = 3.0, M11 = 2.8, M13 = 2.5, M42 = 2.8;

-- Standard pressure drops of the one- and two-damper boxes (Pa).
UPDATE [PERDITE DI CARICO] SET P26 = 20, P27 = 25;

INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA14, MATERIALE, SPESSORE,
  CODPREZZO, IDDESCR, UM, CONDIZIONE, IDMACCHINA, REGOLAZIONE)
VALUES
  (26001, 6, 2, 'PAN-CM6', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26002, 7, 2, 'PAN-CM7', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26003, 8, 2, 'PAN-CM8', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26004, 28, 2, 'PAN-CM28', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26005, 9, 2, 'TEL-FIL9', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26006, 10, 2, 'TEL-FIL10', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26007, 11, 2, 'TEL-FIL11', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26008, 12, 2, 'TEL-FIL12', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26009, 13, 2, 'TEL-FIL13', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0),
  (26010, 14, 2, 'TEL-FIL14', 1, '@BASE@', '@GETLEN@', '1', '1', 1.0, NULL, 0, 'Kg.', NULL, 0, 0);

INSERT INTO [TEMPI MANODOPERA] (IDTEMPO, IDSEZIONE, CENTROCOSTO, FORMULA, CONDIZIONE, ORDINE, DESCR, CONDACCANTONA)
VALUES (26001, 6, 1, '40', '', 1, 'Mixing box assembly', ''),
       (26002, 7, 1, '55', '', 1, 'Mixing box assembly', ''),
       (26003, 8, 1, '70', '', 1, 'Mixing box assembly', ''),
       (26004, 28, 1, '20', '', 1, 'Recirculation damper', ''),
       (26005, 61, 1, '15', '', 1, 'Damper fitting', ''),
       (26006, 71, 1, '25', '', 1, 'Dampers fitting', ''),
       (26007, 81, 1, '35', '', 1, 'Dampers fitting', ''),
       (26008, 9, 1, '25', '', 1, 'Filter frame', ''),
       (26009, 11, 1, '25', '', 1, 'Filter frame', ''),
       (26010, 12, 1, '30', '', 1, 'Filter frames', ''),
       (26011, 13, 1, '30', '', 1, 'Filter frame', ''),
       (26012, 14, 1, '45', '', 1, 'Roll filter', '');

INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (26, 63, 0, 960001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (26, 61, 0, 960002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (26, 62, 0, 960003, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (26, 740, 0, 960004, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (26, 443, 0, 960005, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (26, 442, -1, 960006, 0, '', 6, '', '', '', '', 0, 0, 0, '', '1', 0),
  (21, 50, -1, 960007, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (21, 51, 0, 960008, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (21, 444, 0, 960009, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (21, 52, 0, 960010, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (20, 48, -1, 960011, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (20, 49, 0, 960012, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (22, 54, -1, 960013, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (22, 53, 0, 960014, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (23, 56, -1, 960015, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (23, 55, 0, 960016, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (24, 58, -1, 960017, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (24, 57, 0, 960018, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (27, 65, -1, 960019, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (27, 64, 0, 960020, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (166, 449, -1, 960021, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (166, 448, 0, 960022, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (167, 450, -1, 960023, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (167, 451, 0, 960024, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (167, 454, 0, 960025, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (259, 819, -1, 960026, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (259, 820, 0, 960027, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (34, 77, -1, 960028, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (34, 78, 0, 960029, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (41, 229, -1, 960030, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (41, 93, 0, 960031, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (41, 94, 0, 960032, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (41, 741, 0, 960033, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (41, 473, 0, 960034, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (205, 603, -1, 960035, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (205, 604, 0, 960036, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (205, 606, 0, 960037, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (205, 605, 0, 960038, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (38, 86, -1, 960039, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (38, 87, 0, 960040, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (39, 88, -1, 960041, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (39, 89, 0, 960042, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (40, 90, -1, 960043, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (40, 91, 0, 960044, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (42, 95, -1, 960045, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (42, 96, 0, 960046, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (36, 83, -1, 960047, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (36, 84, 0, 960048, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (125, 326, -1, 960049, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (125, 327, 0, 960050, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (170, 479, -1, 960051, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (170, 475, 0, 960052, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (170, 480, 0, 960053, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (260, 821, -1, 960054, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (260, 822, 0, 960055, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (225, 671, -1, 960056, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (225, 673, 0, 960057, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (225, 672, 0, 960058, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (171, 489, -1, 960059, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (171, 486, 0, 960060, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (171, 485, 0, 960061, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (126, 328, -1, 960062, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (126, 329, 0, 960063, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (261, 823, -1, 960064, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (261, 824, 0, 960065, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (1, 1, 0, 960066, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (1, 2, -1, 960067, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (1, 3, 0, 960068, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (1, 959, 0, 960069, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (1, 960, 0, 960070, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (165, 439, -1, 960071, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (165, 440, 0, 960072, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (284, 897, -1, 960073, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (284, 898, 0, 960074, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (2, 5, -1, 960075, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (2, 4, 0, 960076, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (6, 14, -1, 960077, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (6, 15, 0, 960078, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (6, 16, 0, 960079, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (6, 441, 0, 960080, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (3, 7, 0, 960081, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (3, 6, 0, 960082, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (3, 436, -1, 960083, 0, '', 3, '', '', '', '', 0, 0, 0, '', '1', 0),
  (3, 435, 0, 960084, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (3, 961, 0, 960085, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (3, 962, 0, 960086, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (206, 607, -1, 960087, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (206, 608, 0, 960088, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (206, 611, 0, 960089, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (245, 728, -1, 960090, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (245, 729, 0, 960091, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (245, 730, 0, 960092, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (266, 845, -1, 960093, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (266, 846, 0, 960094, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (7, 18, -1, 960095, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (7, 17, 0, 960096, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (11, 26, -1, 960097, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (11, 27, 0, 960098, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (11, 28, 0, 960099, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (11, 29, 0, 960100, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (8, 20, 0, 960101, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (8, 19, 0, 960102, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (8, 434, -1, 960103, 0, '', 3, '', '', '', '', 0, 0, 0, '', '1', 0),
  (8, 433, 0, 960104, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (8, 963, 0, 960105, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (8, 964, 0, 960106, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (207, 609, -1, 960107, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (207, 610, 0, 960108, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (207, 612, 0, 960109, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (246, 731, -1, 960110, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (246, 732, 0, 960111, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (246, 733, 0, 960112, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (267, 847, -1, 960113, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (267, 848, 0, 960114, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (12, 31, -1, 960115, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (12, 30, 0, 960116, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (13, 32, -1, 960117, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (13, 33, 0, 960118, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (13, 597, 0, 960119, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (13, 956, 0, 960120, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (247, 734, -1, 960121, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (247, 735, 0, 960122, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (247, 736, 0, 960123, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (268, 849, -1, 960124, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (268, 850, 0, 960125, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (16, 43, -1, 960126, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (16, 42, 0, 960127, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (17, 44, -1, 960128, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (17, 45, 0, 960129, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (18, 46, -1, 960130, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (269, 851, -1, 960131, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (269, 852, 0, 960132, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (270, 853, -1, 960133, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (270, 854, 0, 960134, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (140, 364, -1, 960135, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (140, 365, 0, 960136, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (140, 366, 0, 960137, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (140, 426, 0, 960138, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (141, 367, -1, 960139, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (141, 368, 0, 960140, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (141, 369, 0, 960141, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (142, 370, -1, 960142, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (142, 371, 0, 960143, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (115, 300, -1, 960144, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (115, 301, 0, 960145, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (204, 595, -1, 960146, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (204, 596, 0, 960147, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (204, 834, 0, 960148, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (276, 866, -1, 960149, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (276, 867, 0, 960150, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (288, 905, -1, 960151, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (288, 906, 0, 960152, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (127, 330, -1, 960153, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (127, 332, 0, 960154, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (128, 333, -1, 960155, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (128, 334, 0, 960156, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (128, 335, 0, 960157, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (201, 589, -1, 960158, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (201, 590, 0, 960159, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (201, 830, 0, 960160, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (271, 856, -1, 960161, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (271, 857, 0, 960162, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (131, 340, -1, 960163, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (131, 341, 0, 960164, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (131, 342, 0, 960165, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (131, 428, 0, 960166, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (132, 343, -1, 960167, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (132, 344, 0, 960168, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (132, 345, 0, 960169, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (133, 346, -1, 960170, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (133, 347, 0, 960171, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (106, 282, -1, 960172, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (106, 283, 0, 960173, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (200, 587, -1, 960174, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (200, 588, 0, 960175, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (200, 831, 0, 960176, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (272, 858, -1, 960177, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (272, 859, 0, 960178, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (134, 348, -1, 960179, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (134, 349, 0, 960180, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (134, 350, 0, 960181, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (134, 429, 0, 960182, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (135, 351, -1, 960183, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (135, 352, 0, 960184, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (135, 353, 0, 960185, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (136, 354, -1, 960186, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (136, 355, 0, 960187, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (109, 288, -1, 960188, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (109, 289, 0, 960189, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (202, 591, -1, 960190, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (202, 592, 0, 960191, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (202, 832, 0, 960192, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (273, 860, -1, 960193, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (273, 861, 0, 960194, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (285, 899, -1, 960195, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (285, 900, 0, 960196, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (137, 356, -1, 960197, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (137, 357, 0, 960198, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (137, 358, 0, 960199, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (137, 430, 0, 960200, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (138, 359, -1, 960201, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (138, 360, 0, 960202, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (138, 361, 0, 960203, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (139, 362, -1, 960204, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (139, 363, 0, 960205, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (112, 294, -1, 960206, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (112, 295, 0, 960207, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (203, 593, -1, 960208, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (203, 594, 0, 960209, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (203, 833, 0, 960210, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (274, 862, -1, 960211, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (274, 863, 0, 960212, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (286, 901, -1, 960213, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (286, 902, 0, 960214, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (143, 372, -1, 960215, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (143, 373, 0, 960216, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (143, 374, 0, 960217, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (275, 864, -1, 960218, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (275, 865, 0, 960219, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (287, 903, -1, 960220, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (287, 904, 0, 960221, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (26, 6, 0, 0, 0, '', 1),
  (26, 7, 0, 0, 0, '', 1),
  (21, 6, 0, 0, 0, '', 2),
  (21, 7, 0, 0, 0, '', 2),
  (20, 6, 0, 0, 0, '', 3),
  (20, 7, 0, 0, 0, '', 3),
  (22, 6, 0, 0, 0, '', 4),
  (22, 7, 0, 0, 0, '', 4),
  (23, 6, 0, 0, 0, '', 5),
  (23, 7, 0, 0, 0, '', 5),
  (24, 6, 0, 0, 0, '', 6),
  (24, 7, 0, 0, 0, '', 6),
  (27, 6, 0, 0, 0, '', 7),
  (27, 7, 0, 0, 0, '', 7),
  (166, 6, 0, 0, 0, '', 8),
  (166, 7, 0, 0, 0, '', 8),
  (167, 6, 0, 0, 0, '', 9),
  (167, 7, 0, 0, 0, '', 9),
  (259, 6, 0, 0, 0, '', 10),
  (259, 7, 0, 0, 0, '', 10),
  (34, 7, 0, 0, 0, '', 11),
  (41, 8, 0, 0, 0, '', 1),
  (205, 8, 0, 0, 0, '', 2),
  (38, 8, 0, 0, 0, '', 3),
  (39, 8, 0, 0, 0, '', 4),
  (40, 8, 0, 0, 0, '', 5),
  (42, 8, 0, 0, 0, '', 6),
  (36, 8, 0, 0, 0, '', 7),
  (125, 8, 0, 0, 0, '', 8),
  (170, 8, 0, 0, 0, '', 9),
  (260, 8, 0, 0, 0, '', 10),
  (225, 28, 0, 0, 0, '', 1),
  (171, 28, 0, 0, 0, '', 2),
  (126, 28, 0, 0, 0, '', 3),
  (261, 28, 0, 0, 0, '', 4),
  (1, 10, 0, 0, 0, '', 1),
  (165, 10, 0, 0, 0, '', 2),
  (284, 10, 0, 0, 0, '', 3),
  (2, 11, 0, 0, 0, '', 1),
  (6, 11, 0, 0, 0, '', 2),
  (3, 11, 0, 0, 0, '', 3),
  (206, 11, 0, 0, 0, '', 4),
  (245, 11, 0, 0, 0, '', 5),
  (266, 11, 0, 0, 0, '', 6),
  (7, 12, 0, 0, 0, '', 1),
  (11, 12, 0, 0, 0, '', 2),
  (8, 12, 0, 0, 0, '', 3),
  (207, 12, 0, 0, 0, '', 4),
  (246, 12, 0, 0, 0, '', 5),
  (267, 12, 0, 0, 0, '', 6),
  (12, 13, 0, 0, 0, '', 1),
  (13, 13, 0, 0, 0, '', 2),
  (247, 13, 0, 0, 0, '', 3),
  (268, 13, 0, 0, 0, '', 4),
  (16, 9, 0, 0, 0, '', 1),
  (17, 9, 0, 0, 0, '', 2),
  (18, 9, 0, 0, 0, '', 3),
  (269, 9, 0, 0, 0, '', 4),
  (270, 14, 0, 0, 0, '', 1),
  (140, 9, 0, 0, 0, '', 5),
  (141, 9, 0, 0, 0, '', 6),
  (142, 9, 0, 0, 0, '', 7),
  (115, 9, 0, 0, 0, '', 8),
  (204, 9, 0, 0, 0, '', 9),
  (276, 9, 0, 0, 0, '', 10),
  (288, 9, 0, 0, 0, '', 11),
  (127, 10, 0, 0, 0, '', 4),
  (128, 10, 0, 0, 0, '', 5),
  (201, 10, 0, 0, 0, '', 6),
  (271, 10, 0, 0, 0, '', 7),
  (131, 11, 0, 0, 0, '', 7),
  (132, 11, 0, 0, 0, '', 8),
  (133, 11, 0, 0, 0, '', 9),
  (106, 11, 0, 0, 0, '', 10),
  (200, 11, 0, 0, 0, '', 11),
  (272, 11, 0, 0, 0, '', 12),
  (134, 12, 0, 0, 0, '', 7),
  (135, 12, 0, 0, 0, '', 8),
  (136, 12, 0, 0, 0, '', 9),
  (109, 12, 0, 0, 0, '', 10),
  (202, 12, 0, 0, 0, '', 11),
  (273, 12, 0, 0, 0, '', 12),
  (285, 12, 0, 0, 0, '', 13),
  (137, 13, 0, 0, 0, '', 5),
  (138, 13, 0, 0, 0, '', 6),
  (139, 13, 0, 0, 0, '', 7),
  (112, 13, 0, 0, 0, '', 8),
  (203, 13, 0, 0, 0, '', 9),
  (274, 13, 0, 0, 0, '', 10),
  (286, 13, 0, 0, 0, '', 11),
  (143, 14, 0, 0, 0, '', 2),
  (275, 14, 0, 0, 0, '', 3),
  (287, 14, 0, 0, 0, '', 4);

-- Heat-recovery dampers and filter banks of the demo sizes.
INSERT INTO [SERRANDE_RECUPERATORI] (IDMacchina, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13) VALUES
  (101, 310, 770, 550, 350, 150, 310, 770, 550, 350, 150, 310, 770, 350),
  (102, 410, 1070, 800, 500, 250, 410, 1070, 800, 500, 250, 310, 1070, 500),
  (103, 510, 1370, 1000, 650, 300, 510, 1370, 1000, 650, 300, 310, 1370, 650),
  (104, 610, 1670, 1250, 800, 400, 610, 1670, 1250, 800, 400, 310, 1670, 800),
  (105, 810, 1970, 1450, 950, 450, 810, 1970, 1450, 950, 450, 310, 1970, 950);

INSERT INTO [RECUPERATORI_FILTRI] (IDMacchina, INT100, MEZZ100, INT75, MEZZ75, INT50, MEZZ50, INT25, MEZZ25, BANCO100, BANCO75, BANCO50, BANCO25) VALUES
  (101, 1, 1, 0, 0, 0, 0, 1, 0, 'RI=1;RM=1;CI=1;CM=0;', 'RI=1;RM=0;CI=1;CM=1;', 'RI=1;RM=0;CI=1;CM=0;', 'RI=1;RM=0;CI=1;CM=0;'),
  (102, 1, 1, 0, 0, 0, 0, 1, 0, 'RI=1;RM=1;CI=1;CM=0;', 'RI=1;RM=0;CI=1;CM=1;', 'RI=1;RM=0;CI=1;CM=0;', 'RI=1;RM=0;CI=1;CM=0;'),
  (103, 2, 2, 1, 1, 1, 0, 1, 0, 'RI=1;RM=1;CI=2;CM=0;', 'RI=1;RM=0;CI=2;CM=1;', 'RI=1;RM=0;CI=1;CM=0;', 'RI=1;RM=0;CI=1;CM=0;'),
  (104, 4, 2, 3, 1, 2, 0, 1, 0, 'RI=2;RM=1;CI=2;CM=0;', 'RI=2;RM=0;CI=2;CM=1;', 'RI=2;RM=0;CI=1;CM=0;', 'RI=1;RM=0;CI=1;CM=0;'),
  (105, 6, 3, 4, 1, 3, 0, 1, 0, 'RI=2;RM=1;CI=3;CM=0;', 'RI=2;RM=0;CI=3;CM=1;', 'RI=2;RM=0;CI=1;CM=0;', 'RI=1;RM=0;CI=1;CM=0;');

-- Plenum and inspection weights of the demo sizes (kg of an 800-mm section,
-- and what a plenum after a fan adds).
INSERT INTO [PESI PLENUM] (IDMACCHINA, VALORE2, VALORE3) VALUES
  (101, 45, 12), (102, 58, 15), (103, 70, 18), (104, 84, 21), (105, 98, 25);

-- Silencers of the demo sizes: 2 the short models' metal area (m2; the
-- baffle height in mm in execution type 3), 7 and 8 the metal areas of
-- models 225 and 226, 11 and 12 the most 200-mm and 350-mm baffles.
INSERT INTO SILENZIATORE (IDMacchina, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12) VALUES
  (101, 0.9, 0, 0, 0, 0, 1.0, 1.6, 0, 0, 3, 2),
  (102, 1.2, 0, 0, 0, 0, 1.4, 2.2, 0, 0, 4, 3),
  (103, 1.5, 0, 0, 0, 0, 1.8, 2.8, 0, 0, 5, 3),
  (104, 1.9, 0, 0, 0, 0, 2.3, 3.6, 0, 0, 6, 4),
  (105, 2.3, 0, 0, 0, 0, 2.8, 4.4, 0, 0, 7, 5);

-- Silencer weights (kg): 2-5 models 224, 225, 226, 525, 11 model 817, three
-- (or one) columns on with 350-mm baffles.
INSERT INTO [PESI SILENZIATORI] (IDMACCHINA, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12) VALUES
  (101, 60, 66, 98, 130, 78, 114, 150, 0, 0, 46, 54),
  (102, 78, 86, 128, 170, 101, 148, 196, 0, 0, 60, 70),
  (103, 96, 106, 158, 210, 124, 182, 242, 0, 0, 74, 86),
  (104, 120, 132, 196, 262, 155, 228, 302, 0, 0, 92, 108),
  (105, 144, 158, 236, 314, 186, 274, 362, 0, 0, 110, 130);

-- Humidifier sections of the demo sizes: 2-10 lengths (mm), 11-15 values
-- (11, 12 the nozzle humidifier's metal parts, 14 the steam humidifier's),
-- 32-35 the atomised-water lengths at 2.0 to 3.5 m/s.
INSERT INTO SEZIONI_UMIDIFICAZIONE (IDMacchina, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, VALORE18, VALORE19, VALORE20, VALORE21, VALORE22, VALORE23, VALORE24, VALORE25, VALORE26, VALORE27, VALORE28, VALORE29, VALORE30, VALORE31, VALORE32, VALORE33, VALORE34, VALORE35) VALUES
  (101, 470, 570, 730, 930, 1030, 0, 0, 210, 310, 0.9, 1.15, 0, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1300, 1090, 930, 820),
  (102, 490, 590, 760, 960, 1060, 0, 0, 220, 320, 1.2, 1.5, 0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1400, 1180, 1010, 890),
  (103, 510, 610, 790, 990, 1090, 0, 0, 230, 330, 1.5, 1.85, 0, 1.25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1500, 1270, 1090, 960),
  (104, 530, 630, 820, 1020, 1120, 0, 0, 240, 340, 1.8, 2.2, 0, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1600, 1360, 1170, 1030),
  (105, 550, 650, 850, 1050, 1150, 0, 0, 250, 350, 2.1, 2.55, 0, 1.75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1700, 1450, 1250, 1100);

-- Humidifier pumps (kW, A): pack, nozzles on one tube, on two tubes.
INSERT INTO POMPA (IDMacchina, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7) VALUES
  (101, 0.35, 1.40, 0.47, 1.80, 0.70, 2.40),
  (102, 0.45, 1.70, 0.57, 2.10, 0.85, 2.80),
  (103, 0.55, 2.00, 0.67, 2.40, 1.00, 3.20),
  (104, 0.65, 2.30, 0.77, 2.70, 1.15, 3.60),
  (105, 0.75, 2.60, 0.87, 3.00, 1.30, 4.00);

INSERT INTO [PESI UMIDIFICAZIONI] (IDMACCHINA, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, VALORE18, VALORE19, VALORE20, VALORE21, VALORE22, VALORE23, VALORE24, VALORE25) VALUES
  (101, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 7.0, 7.0, 7.0, 7.0, 15.0, 15.0, 15.0, 15.0, 15.0, 15.0, 7.0, 7.0),
  (102, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 10.0, 10.0, 10.0, 10.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 10.0, 10.0),
  (103, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 13.0, 13.0, 13.0, 13.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 13.0, 13.0),
  (104, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 16.0, 16.0, 16.0, 16.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 16.0, 16.0),
  (105, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 19.0, 19.0, 19.0, 19.0, 35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 19.0, 19.0);

-- The attenuation of the packs (50 100 mm, 51 200 mm, 52 300 mm) and of a
-- droplet separator (100), dB.
INSERT INTO [ATTENUAZIONI_SEZ] (idatt, B63, B125, B250, B500, B1000, B2000, B4000, B8000)
VALUES (50, 0, 1, 1, 2, 2, 2, 2, 1), (51, 1, 1, 2, 3, 3, 3, 2, 2), (52, 1, 2, 3, 4, 4, 4, 3, 2), (100, 0, 0, 1, 1, 1, 1, 1, 1);

-- Steam distributor tubes by hole diameter (mm): steam one hole gives
-- (kg/h), hole pitch (mm), the face heights one to three tubes need (mm)
-- and the section lengths (free outlet, cell filter, bag filter next) with
-- one tube and with more; the row 9999 holds the lengths of the producers.
INSERT INTO [UMIDIFICAZIONE TUBO DIFFUSORE] (FORO, PORTATAFORO, PASSO, ALTEZZA1, ALTEZZA2, ALTEZZA3, L1, L2, L3, L4, L5, L6) VALUES
  (2, 0.8, 25, 300, 600, 900, 800, 700, 1000, 1000, 900, 1200),
  (3, 1.5, 30, 350, 700, 1050, 850, 750, 1050, 1050, 950, 1250),
  (4, 2.4, 35, 400, 800, 1200, 900, 800, 1100, 1100, 1000, 1300),
  (5, 3.5, 40, 450, 900, 1350, 950, 850, 1150, 1150, 1050, 1350),
  (9999, 0, 0, 0, 0, 0, 1000, 900, 1200, 1200, 1100, 1400);

-- Steam lances: steam flow (kg/h), diameter, diameter beside a 60.3-mm tube, texts.
INSERT INTO [LANCE_UMIDIFICAZIONE] (IDLANCIA, PORTATA, DIAMETRO, DIAMETRO2, CODICE, DESCR) VALUES
  (1, 20, 35.0, 28.4, 'LV20', 'Lancia vapore 20 kg/h'),
  (2, 50, 42.4, 35.0, 'LV50', 'Lancia vapore 50 kg/h'),
  (3, 120, 60.3, 42.4, 'LV120', 'Lancia vapore 120 kg/h'),
  (4, 250, 76.1, 60.3, 'LV250', 'Lancia vapore 250 kg/h');

-- Atomised-water nozzles: water one nozzle gives (l/h), the two texts of
-- the bill-of-materials line, the highest face they serve (mm).
INSERT INTO [UMIDIFICAZIONE ACQUA ATOMIZZATA] (IDUGELLO, PORTATAUGELLO, DESCR, UM, HMAX) VALUES
  (1, 4.0, 'Ugello aria-acqua 4 l/h', 'N.', 900),
  (2, 6.0, 'Ugello aria-acqua 6 l/h', 'N.', 1500),
  (3, 8.0, 'Ugello aria-acqua 8 l/h', 'N.', 2500);

-- Electric steam producers: the steam each makes (kg/h), its tubes and their
-- diameter, the price codes of the two control kinds and of the extra mounting.
INSERT INTO [PRODUTTORI] (IDPRODUTTORE, SIGLA, POTENZA, NTUBI, DIAMETRO, CODICE1, CODICE2, CODICE3) VALUES
  (1, 'UE008', 8, 1, 22, 'PROD008', 'PROD008M', 'EXTRAMONT1'),
  (2, 'UE015', 15, 1, 30, 'PROD015', 'PROD015M', 'EXTRAMONT1'),
  (3, 'UE025', 25, 1, 30, 'PROD025', 'PROD025M', 'EXTRAMONT1'),
  (4, 'UE040', 40, 2, 40, 'PROD040', 'PROD040M', 'EXTRAMONT2'),
  (5, 'UE065', 65, 2, 40, 'PROD065', 'PROD065M', 'EXTRAMONT2'),
  (6, 'UE090', 90, 3, 40, 'PROD090', 'PROD090M', 'EXTRAMONT3'),
  (7, 'UE130', 130, 3, 40, 'PROD130', 'PROD130M', 'EXTRAMONT3');

-- Producer weights (kg) by control kind and the second scope's addition;
-- row 12 weighs the second producer of a flow above 130 kg/h.
INSERT INTO [PESI_PRODUTTORI] (IDPRODUTTORE, VALORE2, VALORE3, VALORE4) VALUES
  (1, 22, 24, 6), (2, 28, 30, 7), (3, 36, 39, 8), (4, 52, 56, 10), (5, 70, 75, 12), (6, 95, 101, 14),
  (7, 130, 138, 18), (12, 60, 64, 9);

-- The options of the plenum (16, 24), inspection section (26), silencer
-- (20), multizone (15) and humidifiers (17-19); the silencer's model keeps
-- its pressure-drop row in VAL1.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (57, 125, -1, 962001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (57, 126, 0, 962002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (118, 264, -1, 962003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (118, 265, 0, 962004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (118, 678, 0, 962005, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (118, 308, 0, 962006, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (118, 309, 0, 962007, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (118, 819, 0, 962008, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (119, 266, -1, 962009, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (119, 267, 0, 962010, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (62, 134, 0, 962011, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (62, 135, -1, 962012, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (233, 700, -1, 962013, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (233, 701, 0, 962014, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (233, 702, 0, 962015, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (233, 703, 0, 962016, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (233, 704, 0, 962017, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (233, 705, 0, 962018, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (233, 706, 0, 962019, 0, '', 7, '', '', '', '', 0, 0, 0, '', '0', 0),
  (233, 717, 0, 962020, 0, '', 8, '', '', '', '', 0, 0, 0, '', '0', 0),
  (228, 686, 0, 962021, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (228, 687, -1, 962022, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (248, 738, 0, 962023, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (248, 739, -1, 962024, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (162, 419, 0, 962025, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (162, 418, -1, 962026, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (52, 176, -1, 962027, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (52, 148, 0, 962028, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (52, 149, 0, 962029, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (46, 104, 0, 962030, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (46, 105, -1, 962031, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (163, 420, -1, 962032, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (163, 421, 0, 962033, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (163, 940, 0, 962034, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (163, 941, 0, 962035, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (164, 424, 0, 962036, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (164, 425, -1, 962037, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (83, 224, 0, 962038, 0, '', 1, '', '', '', '', 0, 17, 0, '', '0', 0),
  (83, 225, -1, 962039, 0, '', 2, '', '', '', '', 0, 17, 0, '', '1', 0),
  (83, 226, 0, 962040, 0, '', 3, '', '', '', '', 0, 18, 0, '', '0', 0),
  (83, 525, 0, 962041, 0, '', 4, '', '', '', '', 0, 19, 0, '', '0', 0),
  (83, 817, 0, 962042, 0, '', 5, '', '', '', '', 0, 20, 0, '', '0', 0),
  (84, 228, 0, 962043, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (84, 227, -1, 962044, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (84, 526, 0, 962045, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (283, 890, -1, 962046, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (283, 891, 0, 962047, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (283, 892, 0, 962048, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (78, 209, -1, 962049, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (78, 210, 0, 962050, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (78, 716, 0, 962051, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (78, 306, 0, 962052, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (78, 537, 0, 962053, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (80, 674, -1, 962054, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (80, 214, 0, 962055, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (80, 215, 0, 962056, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (80, 216, 0, 962057, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (80, 217, 0, 962058, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (80, 844, 0, 962059, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (80, 875, 0, 962060, 0, '', 7, '', '', '', '', 0, 0, 0, '', '0', 0),
  (66, 179, -1, 962061, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (66, 180, 0, 962062, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (68, 675, -1, 962063, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (68, 184, 0, 962064, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (68, 185, 0, 962065, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (68, 186, 0, 962066, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (68, 187, 0, 962067, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (68, 843, 0, 962068, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (68, 876, 0, 962069, 0, '', 7, '', '', '', '', 0, 0, 0, '', '0', 0),
  (150, 387, -1, 962070, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (150, 388, 0, 962071, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (150, 933, 0, 962072, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (101, 273, 0, 962073, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (101, 274, -1, 962074, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (277, 869, 0, 962075, 0, '', 1, '', '', '', '', 0, 0, 0, '', '0', 0),
  (277, 870, -1, 962076, 0, '', 2, '', '', '', '', 0, 0, 0, '', '1', 0),
  (71, 192, -1, 962077, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (71, 193, 0, 962078, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (76, 677, -1, 962079, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (76, 205, 0, 962080, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (76, 206, 0, 962081, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (73, 676, -1, 962082, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (73, 197, 0, 962083, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (73, 198, 0, 962084, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (73, 199, 0, 962085, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (73, 200, 0, 962086, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (73, 877, 0, 962087, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (73, 878, 0, 962088, 0, '', 7, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (57, 15, 0, 0, 0, '', 1),
  (118, 15, 0, 0, 0, '', 2),
  (119, 15, 0, 0, 0, '', 3),
  (62, 15, 0, 0, 0, '', 4),
  (233, 16, 0, 0, 0, '', 1),
  (228, 16, 0, 0, 0, '', 2),
  (248, 16, 0, 0, 0, '', 3),
  (162, 16, 0, 0, 0, '', 4),
  (52, 24, 0, 0, 0, '', 1),
  (248, 24, 0, 0, 0, '', 2),
  (162, 24, 0, 0, 0, '', 3),
  (46, 26, 0, 0, 0, '', 1),
  (163, 26, 0, 0, 0, '', 2),
  (164, 26, 0, 0, 0, '', 3),
  (83, 20, 0, 0, 0, '', 1),
  (84, 20, 0, 0, 0, '', 2),
  (283, 20, 0, 0, 0, '', 3),
  (78, 17, 0, 0, 0, '', 1),
  (80, 17, 0, 0, 0, '', 2),
  (66, 18, 0, 0, 0, '', 1),
  (118, 18, 0, 0, 0, '', 2),
  (68, 18, 0, 0, 0, '', 3),
  (150, 18, 0, 0, 0, '', 4),
  (101, 18, 0, 0, 0, '', 5),
  (277, 18, 0, 0, 0, '', 6),
  (71, 19, 0, 0, 0, '', 1),
  (76, 19, 0, 0, 0, '', 2),
  (73, 19, 0, 0, 0, '', 3);

UPDATE [PERDITE DI CARICO] SET P16 = 30, P17 = 45, P18 = 60, P19 = 80, P20 = 35;

-- Multizone sections by machine id: the zone heating coils' face width and
-- height, two kept values, the section height and length (mm), one more kept.
INSERT INTO MULTIZONA (IDMacchina, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8) VALUES
  (1, 600, 400, 0, 0, 740, 900, 0), (2, 800, 500, 0, 0, 890, 1000, 0), (3, 1000, 600, 0, 0, 1040, 1100, 0),
  (4, 1300, 800, 0, 0, 1340, 1200, 0), (5, 1600, 1000, 0, 0, 1640, 1300, 0);

-- The fan section: drive pulleys (SPA and SPB, 1 to 5 grooves), belts,
-- mounts, casing and fan weights.
INSERT INTO [PULEGGE] (IDPULEGGIA, DIAMETRO, GOLE, ABILITATA, TIPO, CODICE, BUSSOLA, PESO) VALUES
  (1000, 63, 1, -1, 'SPA', 'SPA63-1', '2012', 0.2),
  (1001, 71, 1, -1, 'SPA', 'SPA71-1', '2012', 0.21),
  (1002, 75, 1, -1, 'SPA', 'SPA75-1', '2012', 0.22),
  (1003, 80, 1, -1, 'SPA', 'SPA80-1', '2012', 0.23),
  (1004, 90, 1, -1, 'SPA', 'SPA90-1', '2012', 0.25),
  (1005, 100, 1, -1, 'SPA', 'SPA100-1', '2012', 0.27),
  (1006, 112, 1, -1, 'SPA', 'SPA112-1', '2012', 0.3),
  (1007, 125, 1, -1, 'SPA', 'SPA125-1', '2012', 0.34),
  (1008, 140, 1, -1, 'SPA', 'SPA140-1', '2012', 0.39),
  (1009, 160, 1, -1, 'SPA', 'SPA160-1', '2012', 0.46),
  (1010, 180, 1, -1, 'SPA', 'SPA180-1', '2012', 0.54),
  (1011, 200, 1, -1, 'SPA', 'SPA200-1', '2012', 0.63),
  (1012, 224, 1, -1, 'SPA', 'SPA224-1', '2012', 0.75),
  (1013, 250, 1, -1, 'SPA', 'SPA250-1', '2012', 0.9),
  (1014, 280, 1, -1, 'SPA', 'SPA280-1', '2012', 1.09),
  (1015, 315, 1, -1, 'SPA', 'SPA315-1', '2012', 1.34),
  (1016, 355, 1, -1, 'SPA', 'SPA355-1', '2012', 1.66),
  (1017, 400, 1, -1, 'SPA', 'SPA400-1', '2012', 2.07),
  (1018, 450, 1, -1, 'SPA', 'SPA450-1', '2012', 2.58),
  (1019, 500, 1, -1, 'SPA', 'SPA500-1', '2012', 3.15),
  (1020, 63, 2, -1, 'SPA', 'SPA63-2', '2012', 0.25),
  (1021, 71, 2, -1, 'SPA', 'SPA71-2', '2012', 0.27),
  (1022, 75, 2, -1, 'SPA', 'SPA75-2', '2012', 0.29),
  (1023, 80, 2, -1, 'SPA', 'SPA80-2', '2012', 0.3),
  (1024, 90, 2, -1, 'SPA', 'SPA90-2', '2012', 0.34),
  (1025, 100, 2, -1, 'SPA', 'SPA100-2', '2012', 0.39),
  (1026, 112, 2, -1, 'SPA', 'SPA112-2', '2012', 0.45),
  (1027, 125, 2, -1, 'SPA', 'SPA125-2', '2012', 0.53),
  (1028, 140, 2, -1, 'SPA', 'SPA140-2', '2012', 0.62),
  (1029, 160, 2, -1, 'SPA', 'SPA160-2', '2012', 0.76),
  (1030, 180, 2, -1, 'SPA', 'SPA180-2', '2012', 0.93),
  (1031, 200, 2, -1, 'SPA', 'SPA200-2', '2012', 1.11),
  (1032, 224, 2, -1, 'SPA', 'SPA224-2', '2012', 1.35),
  (1033, 250, 2, -1, 'SPA', 'SPA250-2', '2012', 1.65),
  (1034, 280, 2, -1, 'SPA', 'SPA280-2', '2012', 2.03),
  (1035, 315, 2, -1, 'SPA', 'SPA315-2', '2012', 2.53),
  (1036, 355, 2, -1, 'SPA', 'SPA355-2', '2012', 3.17),
  (1037, 400, 2, -1, 'SPA', 'SPA400-2', '2012', 3.99),
  (1038, 450, 2, -1, 'SPA', 'SPA450-2', '2012', 5.01),
  (1039, 500, 2, -1, 'SPA', 'SPA500-2', '2012', 6.15),
  (1040, 63, 3, -1, 'SPA', 'SPA63-3', '2012', 0.29),
  (1041, 71, 3, -1, 'SPA', 'SPA71-3', '2012', 0.33),
  (1042, 75, 3, -1, 'SPA', 'SPA75-3', '2012', 0.35),
  (1043, 80, 3, -1, 'SPA', 'SPA80-3', '2012', 0.38),
  (1044, 90, 3, -1, 'SPA', 'SPA90-3', '2012', 0.44),
  (1045, 100, 3, -1, 'SPA', 'SPA100-3', '2012', 0.51),
  (1046, 112, 3, -1, 'SPA', 'SPA112-3', '2012', 0.6),
  (1047, 125, 3, -1, 'SPA', 'SPA125-3', '2012', 0.71),
  (1048, 140, 3, -1, 'SPA', 'SPA140-3', '2012', 0.86),
  (1049, 160, 3, -1, 'SPA', 'SPA160-3', '2012', 1.07),
  (1050, 180, 3, -1, 'SPA', 'SPA180-3', '2012', 1.32),
  (1051, 200, 3, -1, 'SPA', 'SPA200-3', '2012', 1.59),
  (1052, 224, 3, -1, 'SPA', 'SPA224-3', '2012', 1.96),
  (1053, 250, 3, -1, 'SPA', 'SPA250-3', '2012', 2.4),
  (1054, 280, 3, -1, 'SPA', 'SPA280-3', '2012', 2.97),
  (1055, 315, 3, -1, 'SPA', 'SPA315-3', '2012', 3.72),
  (1056, 355, 3, -1, 'SPA', 'SPA355-3', '2012', 4.69),
  (1057, 400, 3, -1, 'SPA', 'SPA400-3', '2012', 5.91),
  (1058, 450, 3, -1, 'SPA', 'SPA450-3', '2012', 7.44),
  (1059, 500, 3, -1, 'SPA', 'SPA500-3', '2012', 9.15),
  (1060, 63, 4, -1, 'SPA', 'SPA63-4', '2012', 0.34),
  (1061, 71, 4, -1, 'SPA', 'SPA71-4', '2012', 0.39),
  (1062, 75, 4, -1, 'SPA', 'SPA75-4', '2012', 0.42),
  (1063, 80, 4, -1, 'SPA', 'SPA80-4', '2012', 0.46),
  (1064, 90, 4, -1, 'SPA', 'SPA90-4', '2012', 0.54),
  (1065, 100, 4, -1, 'SPA', 'SPA100-4', '2012', 0.63),
  (1066, 112, 4, -1, 'SPA', 'SPA112-4', '2012', 0.75),
  (1067, 125, 4, -1, 'SPA', 'SPA125-4', '2012', 0.9),
  (1068, 140, 4, -1, 'SPA', 'SPA140-4', '2012', 1.09),
  (1069, 160, 4, -1, 'SPA', 'SPA160-4', '2012', 1.38),
  (1070, 180, 4, -1, 'SPA', 'SPA180-4', '2012', 1.71),
  (1071, 200, 4, -1, 'SPA', 'SPA200-4', '2012', 2.07),
  (1072, 224, 4, -1, 'SPA', 'SPA224-4', '2012', 2.56),
  (1073, 250, 4, -1, 'SPA', 'SPA250-4', '2012', 3.15),
  (1074, 280, 4, -1, 'SPA', 'SPA280-4', '2012', 3.91),
  (1075, 315, 4, -1, 'SPA', 'SPA315-4', '2012', 4.91),
  (1076, 355, 4, -1, 'SPA', 'SPA355-4', '2012', 6.2),
  (1077, 400, 4, -1, 'SPA', 'SPA400-4', '2012', 7.83),
  (1078, 450, 4, -1, 'SPA', 'SPA450-4', '2012', 9.87),
  (1079, 500, 4, -1, 'SPA', 'SPA500-4', '2012', 12.15),
  (1080, 63, 5, -1, 'SPA', 'SPA63-5', '2012', 0.39),
  (1081, 71, 5, -1, 'SPA', 'SPA71-5', '2012', 0.45),
  (1082, 75, 5, -1, 'SPA', 'SPA75-5', '2012', 0.49),
  (1083, 80, 5, -1, 'SPA', 'SPA80-5', '2012', 0.53),
  (1084, 90, 5, -1, 'SPA', 'SPA90-5', '2012', 0.64),
  (1085, 100, 5, -1, 'SPA', 'SPA100-5', '2012', 0.75),
  (1086, 112, 5, -1, 'SPA', 'SPA112-5', '2012', 0.9),
  (1087, 125, 5, -1, 'SPA', 'SPA125-5', '2012', 1.09),
  (1088, 140, 5, -1, 'SPA', 'SPA140-5', '2012', 1.33),
  (1089, 160, 5, -1, 'SPA', 'SPA160-5', '2012', 1.69),
  (1090, 180, 5, -1, 'SPA', 'SPA180-5', '2012', 2.09),
  (1091, 200, 5, -1, 'SPA', 'SPA200-5', '2012', 2.55),
  (1092, 224, 5, -1, 'SPA', 'SPA224-5', '2012', 3.16),
  (1093, 250, 5, -1, 'SPA', 'SPA250-5', '2012', 3.9),
  (1094, 280, 5, -1, 'SPA', 'SPA280-5', '2012', 4.85),
  (1095, 315, 5, -1, 'SPA', 'SPA315-5', '2012', 6.1),
  (1096, 355, 5, -1, 'SPA', 'SPA355-5', '2012', 7.71),
  (1097, 400, 5, -1, 'SPA', 'SPA400-5', '2012', 9.75),
  (1098, 450, 5, -1, 'SPA', 'SPA450-5', '2012', 12.3),
  (1099, 500, 5, -1, 'SPA', 'SPA500-5', '2012', 15.15),
  (1100, 63, 1, -1, 'SPB', 'SPB63-1', '2012', 0.2),
  (1101, 71, 1, -1, 'SPB', 'SPB71-1', '2012', 0.21),
  (1102, 75, 1, -1, 'SPB', 'SPB75-1', '2012', 0.22),
  (1103, 80, 1, -1, 'SPB', 'SPB80-1', '2012', 0.23),
  (1104, 90, 1, -1, 'SPB', 'SPB90-1', '2012', 0.25),
  (1105, 100, 1, -1, 'SPB', 'SPB100-1', '2012', 0.27),
  (1106, 112, 1, -1, 'SPB', 'SPB112-1', '2012', 0.3),
  (1107, 125, 1, -1, 'SPB', 'SPB125-1', '2012', 0.34),
  (1108, 140, 1, -1, 'SPB', 'SPB140-1', '2012', 0.39),
  (1109, 160, 1, -1, 'SPB', 'SPB160-1', '2012', 0.46),
  (1110, 180, 1, -1, 'SPB', 'SPB180-1', '2012', 0.54),
  (1111, 200, 1, -1, 'SPB', 'SPB200-1', '2012', 0.63),
  (1112, 224, 1, -1, 'SPB', 'SPB224-1', '2012', 0.75),
  (1113, 250, 1, -1, 'SPB', 'SPB250-1', '2012', 0.9),
  (1114, 280, 1, -1, 'SPB', 'SPB280-1', '2012', 1.09),
  (1115, 315, 1, -1, 'SPB', 'SPB315-1', '2012', 1.34),
  (1116, 355, 1, -1, 'SPB', 'SPB355-1', '2012', 1.66),
  (1117, 400, 1, -1, 'SPB', 'SPB400-1', '2012', 2.07),
  (1118, 450, 1, -1, 'SPB', 'SPB450-1', '2012', 2.58),
  (1119, 500, 1, -1, 'SPB', 'SPB500-1', '2012', 3.15),
  (1120, 63, 2, -1, 'SPB', 'SPB63-2', '2012', 0.25),
  (1121, 71, 2, -1, 'SPB', 'SPB71-2', '2012', 0.27),
  (1122, 75, 2, -1, 'SPB', 'SPB75-2', '2012', 0.29),
  (1123, 80, 2, -1, 'SPB', 'SPB80-2', '2012', 0.3),
  (1124, 90, 2, -1, 'SPB', 'SPB90-2', '2012', 0.34),
  (1125, 100, 2, -1, 'SPB', 'SPB100-2', '2012', 0.39),
  (1126, 112, 2, -1, 'SPB', 'SPB112-2', '2012', 0.45),
  (1127, 125, 2, -1, 'SPB', 'SPB125-2', '2012', 0.53),
  (1128, 140, 2, -1, 'SPB', 'SPB140-2', '2012', 0.62),
  (1129, 160, 2, -1, 'SPB', 'SPB160-2', '2012', 0.76),
  (1130, 180, 2, -1, 'SPB', 'SPB180-2', '2012', 0.93),
  (1131, 200, 2, -1, 'SPB', 'SPB200-2', '2012', 1.11),
  (1132, 224, 2, -1, 'SPB', 'SPB224-2', '2012', 1.35),
  (1133, 250, 2, -1, 'SPB', 'SPB250-2', '2012', 1.65),
  (1134, 280, 2, -1, 'SPB', 'SPB280-2', '2012', 2.03),
  (1135, 315, 2, -1, 'SPB', 'SPB315-2', '2012', 2.53),
  (1136, 355, 2, -1, 'SPB', 'SPB355-2', '2012', 3.17),
  (1137, 400, 2, -1, 'SPB', 'SPB400-2', '2012', 3.99),
  (1138, 450, 2, -1, 'SPB', 'SPB450-2', '2012', 5.01),
  (1139, 500, 2, -1, 'SPB', 'SPB500-2', '2012', 6.15),
  (1140, 63, 3, -1, 'SPB', 'SPB63-3', '2012', 0.29),
  (1141, 71, 3, -1, 'SPB', 'SPB71-3', '2012', 0.33),
  (1142, 75, 3, -1, 'SPB', 'SPB75-3', '2012', 0.35),
  (1143, 80, 3, -1, 'SPB', 'SPB80-3', '2012', 0.38),
  (1144, 90, 3, -1, 'SPB', 'SPB90-3', '2012', 0.44),
  (1145, 100, 3, -1, 'SPB', 'SPB100-3', '2012', 0.51),
  (1146, 112, 3, -1, 'SPB', 'SPB112-3', '2012', 0.6),
  (1147, 125, 3, -1, 'SPB', 'SPB125-3', '2012', 0.71),
  (1148, 140, 3, -1, 'SPB', 'SPB140-3', '2012', 0.86),
  (1149, 160, 3, -1, 'SPB', 'SPB160-3', '2012', 1.07),
  (1150, 180, 3, -1, 'SPB', 'SPB180-3', '2012', 1.32),
  (1151, 200, 3, -1, 'SPB', 'SPB200-3', '2012', 1.59),
  (1152, 224, 3, -1, 'SPB', 'SPB224-3', '2012', 1.96),
  (1153, 250, 3, -1, 'SPB', 'SPB250-3', '2012', 2.4),
  (1154, 280, 3, -1, 'SPB', 'SPB280-3', '2012', 2.97),
  (1155, 315, 3, -1, 'SPB', 'SPB315-3', '2012', 3.72),
  (1156, 355, 3, -1, 'SPB', 'SPB355-3', '2012', 4.69),
  (1157, 400, 3, -1, 'SPB', 'SPB400-3', '2012', 5.91),
  (1158, 450, 3, -1, 'SPB', 'SPB450-3', '2012', 7.44),
  (1159, 500, 3, -1, 'SPB', 'SPB500-3', '2012', 9.15),
  (1160, 63, 4, -1, 'SPB', 'SPB63-4', '2012', 0.34),
  (1161, 71, 4, -1, 'SPB', 'SPB71-4', '2012', 0.39),
  (1162, 75, 4, -1, 'SPB', 'SPB75-4', '2012', 0.42),
  (1163, 80, 4, -1, 'SPB', 'SPB80-4', '2012', 0.46),
  (1164, 90, 4, -1, 'SPB', 'SPB90-4', '2012', 0.54),
  (1165, 100, 4, -1, 'SPB', 'SPB100-4', '2012', 0.63),
  (1166, 112, 4, -1, 'SPB', 'SPB112-4', '2012', 0.75),
  (1167, 125, 4, -1, 'SPB', 'SPB125-4', '2012', 0.9),
  (1168, 140, 4, -1, 'SPB', 'SPB140-4', '2012', 1.09),
  (1169, 160, 4, -1, 'SPB', 'SPB160-4', '2012', 1.38),
  (1170, 180, 4, -1, 'SPB', 'SPB180-4', '2012', 1.71),
  (1171, 200, 4, -1, 'SPB', 'SPB200-4', '2012', 2.07),
  (1172, 224, 4, -1, 'SPB', 'SPB224-4', '2012', 2.56),
  (1173, 250, 4, -1, 'SPB', 'SPB250-4', '2012', 3.15),
  (1174, 280, 4, -1, 'SPB', 'SPB280-4', '2012', 3.91),
  (1175, 315, 4, -1, 'SPB', 'SPB315-4', '2012', 4.91),
  (1176, 355, 4, -1, 'SPB', 'SPB355-4', '2012', 6.2),
  (1177, 400, 4, -1, 'SPB', 'SPB400-4', '2012', 7.83),
  (1178, 450, 4, -1, 'SPB', 'SPB450-4', '2012', 9.87),
  (1179, 500, 4, -1, 'SPB', 'SPB500-4', '2012', 12.15),
  (1180, 63, 5, -1, 'SPB', 'SPB63-5', '2012', 0.39),
  (1181, 71, 5, -1, 'SPB', 'SPB71-5', '2012', 0.45),
  (1182, 75, 5, -1, 'SPB', 'SPB75-5', '2012', 0.49),
  (1183, 80, 5, -1, 'SPB', 'SPB80-5', '2012', 0.53),
  (1184, 90, 5, -1, 'SPB', 'SPB90-5', '2012', 0.64),
  (1185, 100, 5, -1, 'SPB', 'SPB100-5', '2012', 0.75),
  (1186, 112, 5, -1, 'SPB', 'SPB112-5', '2012', 0.9),
  (1187, 125, 5, -1, 'SPB', 'SPB125-5', '2012', 1.09),
  (1188, 140, 5, -1, 'SPB', 'SPB140-5', '2012', 1.33),
  (1189, 160, 5, -1, 'SPB', 'SPB160-5', '2012', 1.69),
  (1190, 180, 5, -1, 'SPB', 'SPB180-5', '2012', 2.09),
  (1191, 200, 5, -1, 'SPB', 'SPB200-5', '2012', 2.55),
  (1192, 224, 5, -1, 'SPB', 'SPB224-5', '2012', 3.16),
  (1193, 250, 5, -1, 'SPB', 'SPB250-5', '2012', 3.9),
  (1194, 280, 5, -1, 'SPB', 'SPB280-5', '2012', 4.85),
  (1195, 315, 5, -1, 'SPB', 'SPB315-5', '2012', 6.1),
  (1196, 355, 5, -1, 'SPB', 'SPB355-5', '2012', 7.71),
  (1197, 400, 5, -1, 'SPB', 'SPB400-5', '2012', 9.75),
  (1198, 450, 5, -1, 'SPB', 'SPB450-5', '2012', 12.3),
  (1199, 500, 5, -1, 'SPB', 'SPB500-5', '2012', 15.15);

INSERT INTO [CINGHIE] (IDCINGHIA, TIPO, LUNGHEZZA, CODICE, ABILITATA) VALUES
  (1, 0, 800, 'SPA800', -1),
  (2, 0, 850, 'SPA850', -1),
  (3, 0, 900, 'SPA900', -1),
  (4, 0, 950, 'SPA950', -1),
  (5, 0, 1000, 'SPA1000', -1),
  (6, 0, 1050, 'SPA1050', -1),
  (7, 0, 1100, 'SPA1100', -1),
  (8, 0, 1150, 'SPA1150', -1),
  (9, 0, 1200, 'SPA1200', -1),
  (10, 0, 1250, 'SPA1250', -1),
  (11, 0, 1300, 'SPA1300', -1),
  (12, 0, 1350, 'SPA1350', -1),
  (13, 0, 1400, 'SPA1400', -1),
  (14, 0, 1450, 'SPA1450', -1),
  (15, 0, 1500, 'SPA1500', -1),
  (16, 0, 1550, 'SPA1550', -1),
  (17, 0, 1600, 'SPA1600', -1),
  (18, 0, 1650, 'SPA1650', -1),
  (19, 0, 1700, 'SPA1700', -1),
  (20, 0, 1750, 'SPA1750', -1),
  (21, 0, 1800, 'SPA1800', -1),
  (22, 0, 1850, 'SPA1850', -1),
  (23, 0, 1900, 'SPA1900', -1),
  (24, 0, 1950, 'SPA1950', -1),
  (25, 0, 2000, 'SPA2000', -1),
  (26, 0, 2050, 'SPA2050', -1),
  (27, 0, 2100, 'SPA2100', -1),
  (28, 0, 2150, 'SPA2150', -1),
  (29, 0, 2200, 'SPA2200', -1),
  (30, 0, 2250, 'SPA2250', -1),
  (31, 0, 2300, 'SPA2300', -1),
  (32, 0, 2350, 'SPA2350', -1),
  (33, 0, 2400, 'SPA2400', -1),
  (34, 0, 2450, 'SPA2450', -1),
  (35, 0, 2500, 'SPA2500', -1),
  (36, 0, 2550, 'SPA2550', -1),
  (37, 0, 2600, 'SPA2600', -1),
  (38, 0, 2650, 'SPA2650', -1),
  (39, 0, 2700, 'SPA2700', -1),
  (40, 0, 2750, 'SPA2750', -1),
  (41, 0, 2800, 'SPA2800', -1),
  (42, 0, 2850, 'SPA2850', -1),
  (43, 0, 2900, 'SPA2900', -1),
  (44, 0, 2950, 'SPA2950', -1),
  (45, 0, 3000, 'SPA3000', -1),
  (46, 0, 3050, 'SPA3050', -1),
  (47, 0, 3100, 'SPA3100', -1),
  (48, 0, 3150, 'SPA3150', -1),
  (49, 0, 3200, 'SPA3200', -1),
  (50, 0, 3250, 'SPA3250', -1),
  (51, 0, 3300, 'SPA3300', -1),
  (52, 0, 3350, 'SPA3350', -1),
  (53, 0, 3400, 'SPA3400', -1),
  (54, 0, 3450, 'SPA3450', -1),
  (55, 0, 3500, 'SPA3500', -1),
  (56, 0, 3550, 'SPA3550', -1),
  (57, 0, 3600, 'SPA3600', -1),
  (58, 0, 3650, 'SPA3650', -1),
  (59, 0, 3700, 'SPA3700', -1),
  (60, 0, 3750, 'SPA3750', -1),
  (61, 0, 3800, 'SPA3800', -1),
  (62, 0, 3850, 'SPA3850', -1),
  (63, 0, 3900, 'SPA3900', -1),
  (64, 0, 3950, 'SPA3950', -1),
  (65, 0, 4000, 'SPA4000', -1),
  (66, 1, 1250, 'SPB1250', -1),
  (67, 1, 1300, 'SPB1300', -1),
  (68, 1, 1350, 'SPB1350', -1),
  (69, 1, 1400, 'SPB1400', -1),
  (70, 1, 1450, 'SPB1450', -1),
  (71, 1, 1500, 'SPB1500', -1),
  (72, 1, 1550, 'SPB1550', -1),
  (73, 1, 1600, 'SPB1600', -1),
  (74, 1, 1650, 'SPB1650', -1),
  (75, 1, 1700, 'SPB1700', -1),
  (76, 1, 1750, 'SPB1750', -1),
  (77, 1, 1800, 'SPB1800', -1),
  (78, 1, 1850, 'SPB1850', -1),
  (79, 1, 1900, 'SPB1900', -1),
  (80, 1, 1950, 'SPB1950', -1),
  (81, 1, 2000, 'SPB2000', -1),
  (82, 1, 2050, 'SPB2050', -1),
  (83, 1, 2100, 'SPB2100', -1),
  (84, 1, 2150, 'SPB2150', -1),
  (85, 1, 2200, 'SPB2200', -1),
  (86, 1, 2250, 'SPB2250', -1),
  (87, 1, 2300, 'SPB2300', -1),
  (88, 1, 2350, 'SPB2350', -1),
  (89, 1, 2400, 'SPB2400', -1),
  (90, 1, 2450, 'SPB2450', -1),
  (91, 1, 2500, 'SPB2500', -1),
  (92, 1, 2550, 'SPB2550', -1),
  (93, 1, 2600, 'SPB2600', -1),
  (94, 1, 2650, 'SPB2650', -1),
  (95, 1, 2700, 'SPB2700', -1),
  (96, 1, 2750, 'SPB2750', -1),
  (97, 1, 2800, 'SPB2800', -1),
  (98, 1, 2850, 'SPB2850', -1),
  (99, 1, 2900, 'SPB2900', -1),
  (100, 1, 2950, 'SPB2950', -1),
  (101, 1, 3000, 'SPB3000', -1),
  (102, 1, 3050, 'SPB3050', -1),
  (103, 1, 3100, 'SPB3100', -1),
  (104, 1, 3150, 'SPB3150', -1),
  (105, 1, 3200, 'SPB3200', -1),
  (106, 1, 3250, 'SPB3250', -1),
  (107, 1, 3300, 'SPB3300', -1),
  (108, 1, 3350, 'SPB3350', -1),
  (109, 1, 3400, 'SPB3400', -1),
  (110, 1, 3450, 'SPB3450', -1),
  (111, 1, 3500, 'SPB3500', -1),
  (112, 1, 3550, 'SPB3550', -1),
  (113, 1, 3600, 'SPB3600', -1),
  (114, 1, 3650, 'SPB3650', -1),
  (115, 1, 3700, 'SPB3700', -1),
  (116, 1, 3750, 'SPB3750', -1),
  (117, 1, 3800, 'SPB3800', -1),
  (118, 1, 3850, 'SPB3850', -1),
  (119, 1, 3900, 'SPB3900', -1),
  (120, 1, 3950, 'SPB3950', -1),
  (121, 1, 4000, 'SPB4000', -1),
  (122, 1, 4050, 'SPB4050', -1),
  (123, 1, 4100, 'SPB4100', -1),
  (124, 1, 4150, 'SPB4150', -1),
  (125, 1, 4200, 'SPB4200', -1),
  (126, 1, 4250, 'SPB4250', -1),
  (127, 1, 4300, 'SPB4300', -1),
  (128, 1, 4350, 'SPB4350', -1),
  (129, 1, 4400, 'SPB4400', -1),
  (130, 1, 4450, 'SPB4450', -1),
  (131, 1, 4500, 'SPB4500', -1),
  (132, 1, 4550, 'SPB4550', -1),
  (133, 1, 4600, 'SPB4600', -1),
  (134, 1, 4650, 'SPB4650', -1),
  (135, 1, 4700, 'SPB4700', -1),
  (136, 1, 4750, 'SPB4750', -1),
  (137, 1, 4800, 'SPB4800', -1),
  (138, 1, 4850, 'SPB4850', -1),
  (139, 1, 4900, 'SPB4900', -1),
  (140, 1, 4950, 'SPB4950', -1),
  (141, 1, 5000, 'SPB5000', -1),
  (142, 1, 5050, 'SPB5050', -1),
  (143, 1, 5100, 'SPB5100', -1),
  (144, 1, 5150, 'SPB5150', -1),
  (145, 1, 5200, 'SPB5200', -1),
  (146, 1, 5250, 'SPB5250', -1),
  (147, 1, 5300, 'SPB5300', -1),
  (148, 1, 5350, 'SPB5350', -1),
  (149, 1, 5400, 'SPB5400', -1),
  (150, 1, 5450, 'SPB5450', -1),
  (151, 1, 5500, 'SPB5500', -1),
  (152, 1, 5550, 'SPB5550', -1),
  (153, 1, 5600, 'SPB5600', -1),
  (154, 1, 5650, 'SPB5650', -1),
  (155, 1, 5700, 'SPB5700', -1),
  (156, 1, 5750, 'SPB5750', -1),
  (157, 1, 5800, 'SPB5800', -1),
  (158, 1, 5850, 'SPB5850', -1),
  (159, 1, 5900, 'SPB5900', -1),
  (160, 1, 5950, 'SPB5950', -1),
  (161, 1, 6000, 'SPB6000', -1);

INSERT INTO [AMMORTIZZATORI] (IDAMMORTIZZATORE, GRUPPO, CaricoMax, CODICE, DESCR) VALUES
  (1, 1, 10, 'AVM1-10', 'Anti-vibration mount 10 kg'),
  (2, 1, 20, 'AVM1-20', 'Anti-vibration mount 20 kg'),
  (3, 1, 35, 'AVM1-35', 'Anti-vibration mount 35 kg'),
  (4, 1, 50, 'AVM1-50', 'Anti-vibration mount 50 kg'),
  (5, 1, 80, 'AVM1-80', 'Anti-vibration mount 80 kg'),
  (6, 2, 60, 'AVM2-60', 'Anti-vibration mount 60 kg'),
  (7, 2, 100, 'AVM2-100', 'Anti-vibration mount 100 kg'),
  (8, 2, 150, 'AVM2-150', 'Anti-vibration mount 150 kg'),
  (9, 2, 250, 'AVM2-250', 'Anti-vibration mount 250 kg'),
  (10, 2, 400, 'AVM2-400', 'Anti-vibration mount 400 kg');

INSERT INTO [PESI SEZIONE VENTILANTE] (IDMACCHINA, VALORE2, VALORE3, VALORE4, VALORE5) VALUES
  (101, 0, 0, 60, 15),
  (102, 0, 0, 80, 15),
  (103, 0, 0, 100, 15),
  (104, 0, 0, 120, 15),
  (105, 0, 0, 140, 15);

INSERT INTO [PESI VENTILATORI NICOTRA] (DIAMETRO, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, VALORE18, VALORE19, VALORE20, VALORE21, VALORE22, VALORE23, VALORE24, VALORE25, VALORE26, VALORE27, VALORE28) VALUES
  (160, 6.5, 6.8, 7.1, 7.3, 7.6, 7.8, 8.1, 8.4, 8.6, 8.9, 9.2, 9.4, 9.7, 9.9, 0.8, 0.8, 10.7, 11.0, 11.2, 11.5, 11.8, 12.0, 12.3, 12.5, 12.8, 13.1, 13.3),
  (180, 6.9, 7.2, 7.5, 7.8, 8.1, 8.3, 8.6, 8.9, 9.2, 9.4, 9.7, 10.0, 10.3, 10.6, 0.8, 0.8, 11.4, 11.7, 11.9, 12.2, 12.5, 12.8, 13.1, 13.3, 13.6, 13.9, 14.2),
  (200, 7.4, 7.7, 8.0, 8.3, 8.6, 8.9, 9.2, 9.5, 9.8, 10.1, 10.4, 10.7, 11.0, 11.2, 0.9, 0.9, 12.1, 12.4, 12.7, 13.0, 13.3, 13.6, 13.9, 14.2, 14.5, 14.8, 15.1),
  (225, 8.0, 8.4, 8.7, 9.0, 9.3, 9.6, 10.0, 10.3, 10.6, 10.9, 11.3, 11.6, 11.9, 12.2, 1.0, 1.0, 13.2, 13.5, 13.8, 14.1, 14.5, 14.8, 15.1, 15.4, 15.8, 16.1, 16.4),
  (250, 8.8, 9.1, 9.5, 9.8, 10.1, 10.5, 10.8, 11.2, 11.6, 11.9, 12.2, 12.6, 12.9, 13.3, 1.1, 1.1, 14.4, 14.7, 15.0, 15.4, 15.8, 16.1, 16.4, 16.8, 17.1, 17.5, 17.9),
  (280, 9.7, 10.1, 10.5, 10.9, 11.3, 11.6, 12.0, 12.4, 12.8, 13.2, 13.6, 14.0, 14.4, 14.8, 1.2, 1.2, 15.9, 16.3, 16.7, 17.1, 17.5, 17.9, 18.2, 18.6, 19.0, 19.4, 19.8),
  (315, 11.0, 11.4, 11.8, 12.3, 12.7, 13.1, 13.6, 14.0, 14.5, 14.9, 15.3, 15.8, 16.2, 16.6, 1.3, 1.3, 18.0, 18.4, 18.8, 19.3, 19.7, 20.2, 20.6, 21.0, 21.5, 21.9, 22.3),
  (355, 12.6, 13.1, 13.6, 14.1, 14.6, 15.1, 15.6, 16.1, 16.6, 17.1, 17.6, 18.1, 18.6, 19.1, 1.5, 1.5, 20.6, 21.1, 21.6, 22.1, 22.6, 23.1, 23.6, 24.1, 24.6, 25.1, 25.6),
  (400, 14.6, 15.2, 15.8, 16.4, 16.9, 17.5, 18.1, 18.7, 19.3, 19.9, 20.4, 21.0, 21.6, 22.2, 1.8, 1.8, 23.9, 24.5, 25.1, 25.7, 26.3, 26.9, 27.4, 28.0, 28.6, 29.2, 29.8),
  (450, 17.1, 17.8, 18.5, 19.2, 19.9, 20.6, 21.3, 22.0, 22.6, 23.3, 24.0, 24.7, 25.4, 26.1, 2.1, 2.1, 28.1, 28.8, 29.5, 30.2, 30.9, 31.6, 32.2, 32.9, 33.6, 34.3, 35.0),
  (500, 20.0, 20.8, 21.6, 22.4, 23.2, 24.0, 24.8, 25.6, 26.4, 27.2, 28.0, 28.8, 29.6, 30.4, 2.4, 2.4, 32.8, 33.6, 34.4, 35.2, 36.0, 36.8, 37.6, 38.4, 39.2, 40.0, 40.8),
  (560, 23.8, 24.8, 25.7, 26.7, 27.6, 28.6, 29.5, 30.5, 31.4, 32.4, 33.3, 34.3, 35.2, 36.2, 2.9, 2.9, 39.1, 40.0, 41.0, 41.9, 42.9, 43.8, 44.8, 45.7, 46.7, 47.6, 48.6),
  (630, 28.8, 30.0, 31.1, 32.3, 33.4, 34.6, 35.7, 36.9, 38.0, 39.2, 40.3, 41.5, 42.6, 43.8, 3.5, 3.5, 47.3, 48.4, 49.6, 50.7, 51.9, 53.0, 54.2, 55.3, 56.5, 57.6, 58.8),
  (710, 35.2, 36.7, 38.1, 39.5, 40.9, 42.3, 43.7, 45.1, 46.5, 47.9, 49.3, 50.8, 52.2, 53.6, 4.2, 4.2, 57.8, 59.2, 60.6, 62.0, 63.4, 64.9, 66.3, 67.7, 69.1, 70.5, 71.9),
  (800, 43.4, 45.1, 46.9, 48.6, 50.3, 52.1, 53.8, 55.6, 57.3, 59.0, 60.8, 62.5, 64.2, 66.0, 5.2, 5.2, 71.2, 72.9, 74.6, 76.4, 78.1, 79.9, 81.6, 83.3, 85.1, 86.8, 88.5),
  (900, 53.6, 55.7, 57.9, 60.0, 62.2, 64.3, 66.5, 68.6, 70.8, 72.9, 75.0, 77.2, 79.3, 81.5, 6.4, 6.4, 87.9, 90.0, 92.2, 94.3, 96.5, 98.6, 100.8, 102.9, 105.1, 107.2, 109.3),
  (1000, 65.0, 67.6, 70.2, 72.8, 75.4, 78.0, 80.6, 83.2, 85.8, 88.4, 91.0, 93.6, 96.2, 98.8, 7.8, 7.8, 106.6, 109.2, 111.8, 114.4, 117.0, 119.6, 122.2, 124.8, 127.4, 130.0, 132.6);

INSERT INTO [PESI VENTILATORI COMEFRI] (DIAMETRO, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, VALORE18, VALORE19, VALORE20, VALORE21, VALORE22, VALORE23, VALORE24, VALORE25, VALORE26, VALORE27, VALORE28) VALUES
  (160, 7.2, 7.5, 7.8, 8.1, 8.3, 8.6, 8.9, 9.2, 9.5, 9.8, 10.1, 10.4, 10.6, 10.9, 0.9, 0.9, 11.8, 12.1, 12.4, 12.7, 12.9, 13.2, 13.5, 13.8, 14.1, 14.4, 14.7),
  (180, 7.6, 7.9, 8.2, 8.6, 8.9, 9.2, 9.5, 9.8, 10.1, 10.4, 10.7, 11.0, 11.3, 11.6, 0.9, 0.9, 12.5, 12.8, 13.1, 13.4, 13.7, 14.1, 14.4, 14.7, 15.0, 15.3, 15.6),
  (200, 8.1, 8.5, 8.8, 9.1, 9.4, 9.8, 10.1, 10.4, 10.7, 11.1, 11.4, 11.7, 12.0, 12.4, 1.0, 1.0, 13.3, 13.7, 14.0, 14.3, 14.7, 15.0, 15.3, 15.6, 16.0, 16.3, 16.6),
  (225, 8.8, 9.2, 9.5, 9.9, 10.3, 10.6, 11.0, 11.3, 11.7, 12.0, 12.4, 12.7, 13.1, 13.4, 1.1, 1.1, 14.5, 14.9, 15.2, 15.6, 15.9, 16.3, 16.6, 17.0, 17.3, 17.7, 18.0),
  (250, 9.6, 10.0, 10.4, 10.8, 11.2, 11.5, 11.9, 12.3, 12.7, 13.1, 13.5, 13.9, 14.2, 14.6, 1.2, 1.2, 15.8, 16.2, 16.6, 16.9, 17.3, 17.7, 18.1, 18.5, 18.9, 19.2, 19.6),
  (280, 10.7, 11.1, 11.5, 12.0, 12.4, 12.8, 13.2, 13.7, 14.1, 14.5, 14.9, 15.4, 15.8, 16.2, 1.3, 1.3, 17.5, 17.9, 18.4, 18.8, 19.2, 19.6, 20.1, 20.5, 20.9, 21.3, 21.8),
  (315, 12.0, 12.5, 13.0, 13.5, 14.0, 14.5, 14.9, 15.4, 15.9, 16.4, 16.9, 17.4, 17.8, 18.3, 1.4, 1.4, 19.8, 20.2, 20.7, 21.2, 21.7, 22.2, 22.7, 23.1, 23.6, 24.1, 24.6),
  (355, 13.8, 14.4, 14.9, 15.5, 16.0, 16.6, 17.1, 17.7, 18.2, 18.8, 19.3, 19.9, 20.5, 21.0, 1.7, 1.7, 22.7, 23.2, 23.8, 24.3, 24.9, 25.4, 26.0, 26.5, 27.1, 27.6, 28.2),
  (400, 16.1, 16.7, 17.3, 18.0, 18.6, 19.3, 19.9, 20.6, 21.2, 21.8, 22.5, 23.1, 23.8, 24.4, 1.9, 1.9, 26.3, 27.0, 27.6, 28.3, 28.9, 29.6, 30.2, 30.8, 31.5, 32.1, 32.8),
  (450, 18.9, 19.6, 20.4, 21.1, 21.9, 22.6, 23.4, 24.1, 24.9, 25.7, 26.4, 27.2, 27.9, 28.7, 2.3, 2.3, 30.9, 31.7, 32.4, 33.2, 34.0, 34.7, 35.5, 36.2, 37.0, 37.7, 38.5),
  (500, 22.0, 22.9, 23.8, 24.6, 25.5, 26.4, 27.3, 28.2, 29.0, 29.9, 30.8, 31.7, 32.6, 33.4, 2.6, 2.6, 36.1, 37.0, 37.8, 38.7, 39.6, 40.5, 41.4, 42.2, 43.1, 44.0, 44.9),
  (560, 26.2, 27.2, 28.3, 29.3, 30.4, 31.4, 32.5, 33.5, 34.6, 35.6, 36.7, 37.7, 38.8, 39.8, 3.1, 3.1, 43.0, 44.0, 45.1, 46.1, 47.2, 48.2, 49.3, 50.3, 51.3, 52.4, 53.4),
  (630, 31.7, 33.0, 34.2, 35.5, 36.8, 38.0, 39.3, 40.6, 41.8, 43.1, 44.4, 45.6, 46.9, 48.2, 3.8, 3.8, 52.0, 53.2, 54.5, 55.8, 57.1, 58.3, 59.6, 60.9, 62.1, 63.4, 64.7),
  (710, 38.8, 40.3, 41.9, 43.4, 45.0, 46.5, 48.1, 49.6, 51.2, 52.7, 54.3, 55.8, 57.4, 58.9, 4.7, 4.7, 63.6, 65.1, 66.7, 68.2, 69.8, 71.3, 72.9, 74.4, 76.0, 77.5, 79.1),
  (800, 47.7, 49.6, 51.6, 53.5, 55.4, 57.3, 59.2, 61.1, 63.0, 64.9, 66.8, 68.7, 70.7, 72.6, 5.7, 5.7, 78.3, 80.2, 82.1, 84.0, 85.9, 87.8, 89.8, 91.7, 93.6, 95.5, 97.4),
  (900, 59.0, 61.3, 63.7, 66.0, 68.4, 70.8, 73.1, 75.5, 77.8, 80.2, 82.5, 84.9, 87.3, 89.6, 7.1, 7.1, 96.7, 99.1, 101.4, 103.8, 106.1, 108.5, 110.8, 113.2, 115.6, 117.9, 120.3),
  (1000, 71.5, 74.4, 77.2, 80.1, 82.9, 85.8, 88.7, 91.5, 94.4, 97.2, 100.1, 103.0, 105.8, 108.7, 8.6, 8.6, 117.3, 120.1, 123.0, 125.8, 128.7, 131.6, 134.4, 137.3, 140.1, 143.0, 145.9);

-- The motor catalogue, as zolva_dbtool motori-sql writes it from suppliers/IecMotors.h.
INSERT INTO Motori VALUES
  (1, '71 0.37kW 2P IE2', 0.37, '2', 0, 2900, 5800, 0, '71', 0, 5.4, 250, 0.940149216801928, 0.940149216801928, 0, 0.0007938, 14, 140, 2, 0, 0.692740317637127, 1, 1),
  (2, '80 0.55kW 2P IE2', 0.55, '2', 0, 2900, 5800, 0, '80', 0, 8.1, 250, 1.28962660276383, 1.28962660276383, 0, 0.0015552, 19, 160, 2, 0, 0.750696230489528, 1, 1),
  (3, '80 0.75kW 2P IE2', 0.75, '2', 0, 2900, 5800, 0, '80', 0, 9, 250, 1.65762485262705, 1.65762485262705, 0, 0.001728, 19, 160, 2, 0, 0.796417038757861, 1, 1),
  (4, '90S 1.1kW 2P IE2', 1.1, '2', 0, 2900, 5800, 0, '90S', 0, 12.6, 300, 2.37852402827184, 2.37852402827184, 0, 0.0030618, 24, 180, 2.4, 0, 0.814049232151106, 1, 1),
  (5, '90L 1.5kW 2P IE2', 1.5, '2', 0, 2900, 5800, 0, '90L', 0, 15.3, 300, 3.1905327008529, 3.1905327008529, 0, 0.0037179, 24, 180, 2.4, 0, 0.827548751434369, 1, 1),
  (6, '100L 2.2kW 2P IE2', 2.2, '2', 0, 2900, 5800, 0, '100L', 0, 21.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00648, 28, 200, 2.72, 0, 0.84326260339864, 1, 1),
  (7, '100L 3kW 2P IE2', 3, '2', 0, 2900, 5800, 0, '100L', 0, 24.3, 340, 6.174610243877, 6.174610243877, 0, 0.00729, 28, 200, 2.72, 0, 0.855218790730828, 1, 1),
  (8, '112M 4kW 2P IE2', 4, '2', 0, 2900, 5800, 0, '112M', 0, 30.6, 380, 8.13316413443893, 8.13316413443893, 0, 0.01214055, 28, 230, 3.04, 0, 0.8656971413528, 1, 1),
  (9, '132S 5.5kW 2P IE2', 5.5, '2', 0, 2900, 5800, 0, '132S', 0, 43.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0219024, 38, 260, 3.36, 0, 0.876613989817489, 1, 1),
  (10, '132M 7.5kW 2P IE2', 7.5, '2', 0, 2900, 5800, 0, '132M', 0, 52.2, 420, 14.890800566954, 14.890800566954, 0, 0.0264654, 38, 260, 3.36, 0, 0.886561250058242, 1, 1),
  (11, '160M 11kW 2P IE2', 11, '2', 0, 2900, 5800, 0, '160M', 0, 90, 500, 21.5636178698279, 21.5636178698279, 0, 0.06912, 42, 320, 4, 0, 0.897917812565604, 1, 1),
  (12, '160L 15kW 2P IE2', 15, '2', 0, 2900, 5800, 0, '160L', 0, 108, 500, 29.1307547824333, 29.1307547824333, 0, 0.082944, 42, 320, 4, 0, 0.906369015400016, 1, 1),
  (13, '180M 18.5kW 2P IE2', 18.5, '2', 0, 2900, 5800, 0, '180M', 0, 139.5, 560, 35.7175488341946, 35.7175488341946, 0, 0.135594, 48, 360, 4.48, 0, 0.911707673582228, 1, 1),
  (14, '180L 22kW 2P IE2', 22, '2', 0, 2900, 5800, 0, '180L', 0, 157.5, 560, 42.2809303268279, 42.2809303268279, 0, 0.15309, 48, 360, 4.48, 0, 0.915890754484689, 1, 1),
  (15, '200L 30kW 2P IE2', 30, '2', 0, 2900, 5800, 0, '200L', 0, 207, 630, 57.2200213092982, 57.2200213092982, 0, 0.2484, 55, 400, 5.04, 0, 0.922866259950968, 1, 1),
  (16, '225S 37kW 2P IE2', 37, '2', 0, 2900, 5800, 0, '225S', 0, 261, 710, 70.2405809756611, 70.2405809756611, 0, 0.39639375, 60, 450, 5.68, 0, 0.927212244015089, 1, 1),
  (17, '225M 45kW 2P IE2', 45, '2', 0, 2900, 5800, 0, '225M', 0, 288, 710, 85.0801688100191, 85.0801688100191, 0, 0.4374, 60, 450, 5.68, 0, 0.93100004029038, 1, 1),
  (18, '250M 55kW 2P IE2', 55, '2', 0, 2900, 5800, 0, '250M', 0, 360, 800, 103.584657806022, 103.584657806022, 0, 0.675, 65, 500, 6.4, 0, 0.93461507711574, 1, 1),
  (19, '280S 75kW 2P IE2', 75, '2', 0, 2900, 5800, 0, '280S', 0, 486, 900, 140.491787787833, 140.491787787833, 0, 1.143072, 75, 560, 7.2, 0, 0.939671063545962, 1, 1),
  (20, '280M 90kW 2P IE2', 90, '2', 0, 2900, 5800, 0, '280M', 0, 549, 900, 168.112042427546, 168.112042427546, 0, 1.291248, 75, 560, 7.2, 0, 0.94234344483892, 1, 1),
  (21, '315S 110kW 2P IE2', 110, '2', 0, 2900, 5800, 0, '315S', 0, 810, 1000, 204.886280273579, 204.886280273579, 0, 2.4111675, 80, 630, 8, 0, 0.945029435978946, 1, 1),
  (22, '71 0.37kW 4P IE2', 0.37, '4', 0, 1450, 2900, 0, '71', 1, 6, 250, 0.940149216801928, 0.940149216801928, 0, 0.000882, 14, 140, 2, 0, 0.692740317637127, 1, 2),
  (23, '80 0.55kW 4P IE2', 0.55, '4', 0, 1450, 2900, 0, '80', 1, 9, 250, 1.28962660276383, 1.28962660276383, 0, 0.001728, 19, 160, 2, 0, 0.750696230489528, 1, 2),
  (24, '80 0.75kW 4P IE2', 0.75, '4', 0, 1450, 2900, 0, '80', 1, 10, 250, 1.65762485262705, 1.65762485262705, 0, 0.00192, 19, 160, 2, 0, 0.796417038757861, 1, 2),
  (25, '90S 1.1kW 4P IE2', 1.1, '4', 0, 1450, 2900, 0, '90S', 1, 14, 300, 2.37852402827184, 2.37852402827184, 0, 0.003402, 24, 180, 2.4, 0, 0.814049232151106, 1, 2),
  (26, '90L 1.5kW 4P IE2', 1.5, '4', 0, 1450, 2900, 0, '90L', 1, 17, 300, 3.1905327008529, 3.1905327008529, 0, 0.004131, 24, 180, 2.4, 0, 0.827548751434369, 1, 2),
  (27, '100L 2.2kW 4P IE2', 2.2, '4', 0, 1450, 2900, 0, '100L', 1, 24, 340, 4.59224837212974, 4.59224837212974, 0, 0.0072, 28, 200, 2.72, 0, 0.84326260339864, 1, 2),
  (28, '100L 3kW 4P IE2', 3, '4', 0, 1450, 2900, 0, '100L', 1, 27, 340, 6.174610243877, 6.174610243877, 0, 0.0081, 28, 200, 2.72, 0, 0.855218790730828, 1, 2),
  (29, '112M 4kW 4P IE2', 4, '4', 0, 1450, 2900, 0, '112M', 1, 34, 380, 8.13316413443893, 8.13316413443893, 0, 0.0134895, 28, 230, 3.04, 0, 0.8656971413528, 1, 2),
  (30, '132S 5.5kW 4P IE2', 5.5, '4', 0, 1450, 2900, 0, '132S', 1, 48, 420, 11.0438327551148, 11.0438327551148, 0, 0.024336, 38, 260, 3.36, 0, 0.876613989817489, 1, 2),
  (31, '132M 7.5kW 4P IE2', 7.5, '4', 0, 1450, 2900, 0, '132M', 1, 58, 420, 14.890800566954, 14.890800566954, 0, 0.029406, 38, 260, 3.36, 0, 0.886561250058242, 1, 2),
  (32, '160M 11kW 4P IE2', 11, '4', 0, 1450, 2900, 0, '160M', 1, 100, 500, 21.5636178698279, 21.5636178698279, 0, 0.0768, 42, 320, 4, 0, 0.897917812565604, 1, 2),
  (33, '160L 15kW 4P IE2', 15, '4', 0, 1450, 2900, 0, '160L', 1, 120, 500, 29.1307547824333, 29.1307547824333, 0, 0.09216, 42, 320, 4, 0, 0.906369015400016, 1, 2),
  (34, '180M 18.5kW 4P IE2', 18.5, '4', 0, 1450, 2900, 0, '180M', 1, 155, 560, 35.7175488341946, 35.7175488341946, 0, 0.15066, 48, 360, 4.48, 0, 0.911707673582228, 1, 2),
  (35, '180L 22kW 4P IE2', 22, '4', 0, 1450, 2900, 0, '180L', 1, 175, 560, 42.2809303268279, 42.2809303268279, 0, 0.1701, 48, 360, 4.48, 0, 0.915890754484689, 1, 2),
  (36, '200L 30kW 4P IE2', 30, '4', 0, 1450, 2900, 0, '200L', 1, 230, 630, 57.2200213092982, 57.2200213092982, 0, 0.276, 55, 400, 5.04, 0, 0.922866259950968, 1, 2),
  (37, '225S 37kW 4P IE2', 37, '4', 0, 1450, 2900, 0, '225S', 1, 290, 710, 70.2405809756611, 70.2405809756611, 0, 0.4404375, 60, 450, 5.68, 0, 0.927212244015089, 1, 2),
  (38, '225M 45kW 4P IE2', 45, '4', 0, 1450, 2900, 0, '225M', 1, 320, 710, 85.0801688100191, 85.0801688100191, 0, 0.486, 60, 450, 5.68, 0, 0.93100004029038, 1, 2),
  (39, '250M 55kW 4P IE2', 55, '4', 0, 1450, 2900, 0, '250M', 1, 400, 800, 103.584657806022, 103.584657806022, 0, 0.75, 65, 500, 6.4, 0, 0.93461507711574, 1, 2),
  (40, '280S 75kW 4P IE2', 75, '4', 0, 1450, 2900, 0, '280S', 1, 540, 900, 140.491787787833, 140.491787787833, 0, 1.27008, 75, 560, 7.2, 0, 0.939671063545962, 1, 2),
  (41, '280M 90kW 4P IE2', 90, '4', 0, 1450, 2900, 0, '280M', 1, 610, 900, 168.112042427546, 168.112042427546, 0, 1.43472, 75, 560, 7.2, 0, 0.94234344483892, 1, 2),
  (42, '315S 110kW 4P IE2', 110, '4', 0, 1450, 2900, 0, '315S', 1, 900, 1000, 204.886280273579, 204.886280273579, 0, 2.679075, 80, 630, 8, 0, 0.945029435978946, 1, 2),
  (43, '71 0.37kW 6P IE2', 0.37, '6', 0, 960, 1920, 0, '71', 2, 6.9, 250, 0.940149216801928, 0.940149216801928, 0, 0.0010143, 14, 140, 2, 0, 0.692740317637127, 1, 3),
  (44, '80 0.55kW 6P IE2', 0.55, '6', 0, 960, 1920, 0, '80', 2, 10.35, 250, 1.28962660276383, 1.28962660276383, 0, 0.0019872, 19, 160, 2, 0, 0.750696230489528, 1, 3),
  (45, '80 0.75kW 6P IE2', 0.75, '6', 0, 960, 1920, 0, '80', 2, 11.5, 250, 1.65762485262705, 1.65762485262705, 0, 0.002208, 19, 160, 2, 0, 0.796417038757861, 1, 3),
  (46, '90S 1.1kW 6P IE2', 1.1, '6', 0, 960, 1920, 0, '90S', 2, 16.1, 300, 2.37852402827184, 2.37852402827184, 0, 0.0039123, 24, 180, 2.4, 0, 0.814049232151106, 1, 3),
  (47, '90L 1.5kW 6P IE2', 1.5, '6', 0, 960, 1920, 0, '90L', 2, 19.55, 300, 3.1905327008529, 3.1905327008529, 0, 0.00475065, 24, 180, 2.4, 0, 0.827548751434369, 1, 3),
  (48, '100L 2.2kW 6P IE2', 2.2, '6', 0, 960, 1920, 0, '100L', 2, 27.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00828, 28, 200, 2.72, 0, 0.84326260339864, 1, 3),
  (49, '100L 3kW 6P IE2', 3, '6', 0, 960, 1920, 0, '100L', 2, 31.05, 340, 6.174610243877, 6.174610243877, 0, 0.009315, 28, 200, 2.72, 0, 0.855218790730828, 1, 3),
  (50, '112M 4kW 6P IE2', 4, '6', 0, 960, 1920, 0, '112M', 2, 39.1, 380, 8.13316413443893, 8.13316413443893, 0, 0.015512925, 28, 230, 3.04, 0, 0.8656971413528, 1, 3),
  (51, '132S 5.5kW 6P IE2', 5.5, '6', 0, 960, 1920, 0, '132S', 2, 55.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0279864, 38, 260, 3.36, 0, 0.876613989817489, 1, 3),
  (52, '132M 7.5kW 6P IE2', 7.5, '6', 0, 960, 1920, 0, '132M', 2, 66.7, 420, 14.890800566954, 14.890800566954, 0, 0.0338169, 38, 260, 3.36, 0, 0.886561250058242, 1, 3),
  (53, '160M 11kW 6P IE2', 11, '6', 0, 960, 1920, 0, '160M', 2, 115, 500, 21.5636178698279, 21.5636178698279, 0, 0.08832, 42, 320, 4, 0, 0.897917812565604, 1, 3),
  (54, '160L 15kW 6P IE2', 15, '6', 0, 960, 1920, 0, '160L', 2, 138, 500, 29.1307547824333, 29.1307547824333, 0, 0.105984, 42, 320, 4, 0, 0.906369015400016, 1, 3),
  (55, '180M 18.5kW 6P IE2', 18.5, '6', 0, 960, 1920, 0, '180M', 2, 178.25, 560, 35.7175488341946, 35.7175488341946, 0, 0.173259, 48, 360, 4.48, 0, 0.911707673582228, 1, 3),
  (56, '180L 22kW 6P IE2', 22, '6', 0, 960, 1920, 0, '180L', 2, 201.25, 560, 42.2809303268279, 42.2809303268279, 0, 0.195615, 48, 360, 4.48, 0, 0.915890754484689, 1, 3),
  (57, '200L 30kW 6P IE2', 30, '6', 0, 960, 1920, 0, '200L', 2, 264.5, 630, 57.2200213092982, 57.2200213092982, 0, 0.3174, 55, 400, 5.04, 0, 0.922866259950968, 1, 3),
  (58, '225S 37kW 6P IE2', 37, '6', 0, 960, 1920, 0, '225S', 2, 333.5, 710, 70.2405809756611, 70.2405809756611, 0, 0.506503125, 60, 450, 5.68, 0, 0.927212244015089, 1, 3),
  (59, '225M 45kW 6P IE2', 45, '6', 0, 960, 1920, 0, '225M', 2, 368, 710, 85.0801688100191, 85.0801688100191, 0, 0.5589, 60, 450, 5.68, 0, 0.93100004029038, 1, 3),
  (60, '250M 55kW 6P IE2', 55, '6', 0, 960, 1920, 0, '250M', 2, 460, 800, 103.584657806022, 103.584657806022, 0, 0.8625, 65, 500, 6.4, 0, 0.93461507711574, 1, 3),
  (61, '280S 75kW 6P IE2', 75, '6', 0, 960, 1920, 0, '280S', 2, 621, 900, 140.491787787833, 140.491787787833, 0, 1.460592, 75, 560, 7.2, 0, 0.939671063545962, 1, 3),
  (62, '280M 90kW 6P IE2', 90, '6', 0, 960, 1920, 0, '280M', 2, 701.5, 900, 168.112042427546, 168.112042427546, 0, 1.649928, 75, 560, 7.2, 0, 0.94234344483892, 1, 3),
  (63, '315S 110kW 6P IE2', 110, '6', 0, 960, 1920, 0, '315S', 2, 1035, 1000, 204.886280273579, 204.886280273579, 0, 3.08093625, 80, 630, 8, 0, 0.945029435978946, 1, 3),
  (64, '71 0.37kW 2P IE2', 0.37, '2', 0, 2900, 5800, 0, '71', 0, 5.4, 250, 0.940149216801928, 0.940149216801928, 0, 0.0007938, 14, 140, 2, 0, 0.692740317637127, 2, 4),
  (65, '80 0.55kW 2P IE2', 0.55, '2', 0, 2900, 5800, 0, '80', 0, 8.1, 250, 1.28962660276383, 1.28962660276383, 0, 0.0015552, 19, 160, 2, 0, 0.750696230489528, 2, 4),
  (66, '80 0.75kW 2P IE2', 0.75, '2', 0, 2900, 5800, 0, '80', 0, 9, 250, 1.65762485262705, 1.65762485262705, 0, 0.001728, 19, 160, 2, 0, 0.796417038757861, 2, 4),
  (67, '90S 1.1kW 2P IE2', 1.1, '2', 0, 2900, 5800, 0, '90S', 0, 12.6, 300, 2.37852402827184, 2.37852402827184, 0, 0.0030618, 24, 180, 2.4, 0, 0.814049232151106, 2, 4),
  (68, '90L 1.5kW 2P IE2', 1.5, '2', 0, 2900, 5800, 0, '90L', 0, 15.3, 300, 3.1905327008529, 3.1905327008529, 0, 0.0037179, 24, 180, 2.4, 0, 0.827548751434369, 2, 4),
  (69, '100L 2.2kW 2P IE2', 2.2, '2', 0, 2900, 5800, 0, '100L', 0, 21.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00648, 28, 200, 2.72, 0, 0.84326260339864, 2, 4),
  (70, '100L 3kW 2P IE2', 3, '2', 0, 2900, 5800, 0, '100L', 0, 24.3, 340, 6.174610243877, 6.174610243877, 0, 0.00729, 28, 200, 2.72, 0, 0.855218790730828, 2, 4),
  (71, '112M 4kW 2P IE2', 4, '2', 0, 2900, 5800, 0, '112M', 0, 30.6, 380, 8.13316413443893, 8.13316413443893, 0, 0.01214055, 28, 230, 3.04, 0, 0.8656971413528, 2, 4),
  (72, '132S 5.5kW 2P IE2', 5.5, '2', 0, 2900, 5800, 0, '132S', 0, 43.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0219024, 38, 260, 3.36, 0, 0.876613989817489, 2, 4),
  (73, '132M 7.5kW 2P IE2', 7.5, '2', 0, 2900, 5800, 0, '132M', 0, 52.2, 420, 14.890800566954, 14.890800566954, 0, 0.0264654, 38, 260, 3.36, 0, 0.886561250058242, 2, 4),
  (74, '160M 11kW 2P IE2', 11, '2', 0, 2900, 5800, 0, '160M', 0, 90, 500, 21.5636178698279, 21.5636178698279, 0, 0.06912, 42, 320, 4, 0, 0.897917812565604, 2, 4),
  (75, '160L 15kW 2P IE2', 15, '2', 0, 2900, 5800, 0, '160L', 0, 108, 500, 29.1307547824333, 29.1307547824333, 0, 0.082944, 42, 320, 4, 0, 0.906369015400016, 2, 4),
  (76, '180M 18.5kW 2P IE2', 18.5, '2', 0, 2900, 5800, 0, '180M', 0, 139.5, 560, 35.7175488341946, 35.7175488341946, 0, 0.135594, 48, 360, 4.48, 0, 0.911707673582228, 2, 4),
  (77, '180L 22kW 2P IE2', 22, '2', 0, 2900, 5800, 0, '180L', 0, 157.5, 560, 42.2809303268279, 42.2809303268279, 0, 0.15309, 48, 360, 4.48, 0, 0.915890754484689, 2, 4),
  (78, '200L 30kW 2P IE2', 30, '2', 0, 2900, 5800, 0, '200L', 0, 207, 630, 57.2200213092982, 57.2200213092982, 0, 0.2484, 55, 400, 5.04, 0, 0.922866259950968, 2, 4),
  (79, '225S 37kW 2P IE2', 37, '2', 0, 2900, 5800, 0, '225S', 0, 261, 710, 70.2405809756611, 70.2405809756611, 0, 0.39639375, 60, 450, 5.68, 0, 0.927212244015089, 2, 4),
  (80, '225M 45kW 2P IE2', 45, '2', 0, 2900, 5800, 0, '225M', 0, 288, 710, 85.0801688100191, 85.0801688100191, 0, 0.4374, 60, 450, 5.68, 0, 0.93100004029038, 2, 4),
  (81, '250M 55kW 2P IE2', 55, '2', 0, 2900, 5800, 0, '250M', 0, 360, 800, 103.584657806022, 103.584657806022, 0, 0.675, 65, 500, 6.4, 0, 0.93461507711574, 2, 4),
  (82, '280S 75kW 2P IE2', 75, '2', 0, 2900, 5800, 0, '280S', 0, 486, 900, 140.491787787833, 140.491787787833, 0, 1.143072, 75, 560, 7.2, 0, 0.939671063545962, 2, 4),
  (83, '280M 90kW 2P IE2', 90, '2', 0, 2900, 5800, 0, '280M', 0, 549, 900, 168.112042427546, 168.112042427546, 0, 1.291248, 75, 560, 7.2, 0, 0.94234344483892, 2, 4),
  (84, '315S 110kW 2P IE2', 110, '2', 0, 2900, 5800, 0, '315S', 0, 810, 1000, 204.886280273579, 204.886280273579, 0, 2.4111675, 80, 630, 8, 0, 0.945029435978946, 2, 4),
  (85, '71 0.37kW 4P IE2', 0.37, '4', 0, 1450, 2900, 0, '71', 1, 6, 250, 0.940149216801928, 0.940149216801928, 0, 0.000882, 14, 140, 2, 0, 0.692740317637127, 2, 5),
  (86, '80 0.55kW 4P IE2', 0.55, '4', 0, 1450, 2900, 0, '80', 1, 9, 250, 1.28962660276383, 1.28962660276383, 0, 0.001728, 19, 160, 2, 0, 0.750696230489528, 2, 5),
  (87, '80 0.75kW 4P IE2', 0.75, '4', 0, 1450, 2900, 0, '80', 1, 10, 250, 1.65762485262705, 1.65762485262705, 0, 0.00192, 19, 160, 2, 0, 0.796417038757861, 2, 5),
  (88, '90S 1.1kW 4P IE2', 1.1, '4', 0, 1450, 2900, 0, '90S', 1, 14, 300, 2.37852402827184, 2.37852402827184, 0, 0.003402, 24, 180, 2.4, 0, 0.814049232151106, 2, 5),
  (89, '90L 1.5kW 4P IE2', 1.5, '4', 0, 1450, 2900, 0, '90L', 1, 17, 300, 3.1905327008529, 3.1905327008529, 0, 0.004131, 24, 180, 2.4, 0, 0.827548751434369, 2, 5),
  (90, '100L 2.2kW 4P IE2', 2.2, '4', 0, 1450, 2900, 0, '100L', 1, 24, 340, 4.59224837212974, 4.59224837212974, 0, 0.0072, 28, 200, 2.72, 0, 0.84326260339864, 2, 5),
  (91, '100L 3kW 4P IE2', 3, '4', 0, 1450, 2900, 0, '100L', 1, 27, 340, 6.174610243877, 6.174610243877, 0, 0.0081, 28, 200, 2.72, 0, 0.855218790730828, 2, 5),
  (92, '112M 4kW 4P IE2', 4, '4', 0, 1450, 2900, 0, '112M', 1, 34, 380, 8.13316413443893, 8.13316413443893, 0, 0.0134895, 28, 230, 3.04, 0, 0.8656971413528, 2, 5),
  (93, '132S 5.5kW 4P IE2', 5.5, '4', 0, 1450, 2900, 0, '132S', 1, 48, 420, 11.0438327551148, 11.0438327551148, 0, 0.024336, 38, 260, 3.36, 0, 0.876613989817489, 2, 5),
  (94, '132M 7.5kW 4P IE2', 7.5, '4', 0, 1450, 2900, 0, '132M', 1, 58, 420, 14.890800566954, 14.890800566954, 0, 0.029406, 38, 260, 3.36, 0, 0.886561250058242, 2, 5),
  (95, '160M 11kW 4P IE2', 11, '4', 0, 1450, 2900, 0, '160M', 1, 100, 500, 21.5636178698279, 21.5636178698279, 0, 0.0768, 42, 320, 4, 0, 0.897917812565604, 2, 5),
  (96, '160L 15kW 4P IE2', 15, '4', 0, 1450, 2900, 0, '160L', 1, 120, 500, 29.1307547824333, 29.1307547824333, 0, 0.09216, 42, 320, 4, 0, 0.906369015400016, 2, 5),
  (97, '180M 18.5kW 4P IE2', 18.5, '4', 0, 1450, 2900, 0, '180M', 1, 155, 560, 35.7175488341946, 35.7175488341946, 0, 0.15066, 48, 360, 4.48, 0, 0.911707673582228, 2, 5),
  (98, '180L 22kW 4P IE2', 22, '4', 0, 1450, 2900, 0, '180L', 1, 175, 560, 42.2809303268279, 42.2809303268279, 0, 0.1701, 48, 360, 4.48, 0, 0.915890754484689, 2, 5),
  (99, '200L 30kW 4P IE2', 30, '4', 0, 1450, 2900, 0, '200L', 1, 230, 630, 57.2200213092982, 57.2200213092982, 0, 0.276, 55, 400, 5.04, 0, 0.922866259950968, 2, 5),
  (100, '225S 37kW 4P IE2', 37, '4', 0, 1450, 2900, 0, '225S', 1, 290, 710, 70.2405809756611, 70.2405809756611, 0, 0.4404375, 60, 450, 5.68, 0, 0.927212244015089, 2, 5),
  (101, '225M 45kW 4P IE2', 45, '4', 0, 1450, 2900, 0, '225M', 1, 320, 710, 85.0801688100191, 85.0801688100191, 0, 0.486, 60, 450, 5.68, 0, 0.93100004029038, 2, 5),
  (102, '250M 55kW 4P IE2', 55, '4', 0, 1450, 2900, 0, '250M', 1, 400, 800, 103.584657806022, 103.584657806022, 0, 0.75, 65, 500, 6.4, 0, 0.93461507711574, 2, 5),
  (103, '280S 75kW 4P IE2', 75, '4', 0, 1450, 2900, 0, '280S', 1, 540, 900, 140.491787787833, 140.491787787833, 0, 1.27008, 75, 560, 7.2, 0, 0.939671063545962, 2, 5),
  (104, '280M 90kW 4P IE2', 90, '4', 0, 1450, 2900, 0, '280M', 1, 610, 900, 168.112042427546, 168.112042427546, 0, 1.43472, 75, 560, 7.2, 0, 0.94234344483892, 2, 5),
  (105, '315S 110kW 4P IE2', 110, '4', 0, 1450, 2900, 0, '315S', 1, 900, 1000, 204.886280273579, 204.886280273579, 0, 2.679075, 80, 630, 8, 0, 0.945029435978946, 2, 5),
  (106, '71 0.37kW 6P IE2', 0.37, '6', 0, 960, 1920, 0, '71', 2, 6.9, 250, 0.940149216801928, 0.940149216801928, 0, 0.0010143, 14, 140, 2, 0, 0.692740317637127, 2, 6),
  (107, '80 0.55kW 6P IE2', 0.55, '6', 0, 960, 1920, 0, '80', 2, 10.35, 250, 1.28962660276383, 1.28962660276383, 0, 0.0019872, 19, 160, 2, 0, 0.750696230489528, 2, 6),
  (108, '80 0.75kW 6P IE2', 0.75, '6', 0, 960, 1920, 0, '80', 2, 11.5, 250, 1.65762485262705, 1.65762485262705, 0, 0.002208, 19, 160, 2, 0, 0.796417038757861, 2, 6),
  (109, '90S 1.1kW 6P IE2', 1.1, '6', 0, 960, 1920, 0, '90S', 2, 16.1, 300, 2.37852402827184, 2.37852402827184, 0, 0.0039123, 24, 180, 2.4, 0, 0.814049232151106, 2, 6),
  (110, '90L 1.5kW 6P IE2', 1.5, '6', 0, 960, 1920, 0, '90L', 2, 19.55, 300, 3.1905327008529, 3.1905327008529, 0, 0.00475065, 24, 180, 2.4, 0, 0.827548751434369, 2, 6),
  (111, '100L 2.2kW 6P IE2', 2.2, '6', 0, 960, 1920, 0, '100L', 2, 27.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00828, 28, 200, 2.72, 0, 0.84326260339864, 2, 6),
  (112, '100L 3kW 6P IE2', 3, '6', 0, 960, 1920, 0, '100L', 2, 31.05, 340, 6.174610243877, 6.174610243877, 0, 0.009315, 28, 200, 2.72, 0, 0.855218790730828, 2, 6),
  (113, '112M 4kW 6P IE2', 4, '6', 0, 960, 1920, 0, '112M', 2, 39.1, 380, 8.13316413443893, 8.13316413443893, 0, 0.015512925, 28, 230, 3.04, 0, 0.8656971413528, 2, 6),
  (114, '132S 5.5kW 6P IE2', 5.5, '6', 0, 960, 1920, 0, '132S', 2, 55.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0279864, 38, 260, 3.36, 0, 0.876613989817489, 2, 6),
  (115, '132M 7.5kW 6P IE2', 7.5, '6', 0, 960, 1920, 0, '132M', 2, 66.7, 420, 14.890800566954, 14.890800566954, 0, 0.0338169, 38, 260, 3.36, 0, 0.886561250058242, 2, 6),
  (116, '160M 11kW 6P IE2', 11, '6', 0, 960, 1920, 0, '160M', 2, 115, 500, 21.5636178698279, 21.5636178698279, 0, 0.08832, 42, 320, 4, 0, 0.897917812565604, 2, 6),
  (117, '160L 15kW 6P IE2', 15, '6', 0, 960, 1920, 0, '160L', 2, 138, 500, 29.1307547824333, 29.1307547824333, 0, 0.105984, 42, 320, 4, 0, 0.906369015400016, 2, 6),
  (118, '180M 18.5kW 6P IE2', 18.5, '6', 0, 960, 1920, 0, '180M', 2, 178.25, 560, 35.7175488341946, 35.7175488341946, 0, 0.173259, 48, 360, 4.48, 0, 0.911707673582228, 2, 6),
  (119, '180L 22kW 6P IE2', 22, '6', 0, 960, 1920, 0, '180L', 2, 201.25, 560, 42.2809303268279, 42.2809303268279, 0, 0.195615, 48, 360, 4.48, 0, 0.915890754484689, 2, 6),
  (120, '200L 30kW 6P IE2', 30, '6', 0, 960, 1920, 0, '200L', 2, 264.5, 630, 57.2200213092982, 57.2200213092982, 0, 0.3174, 55, 400, 5.04, 0, 0.922866259950968, 2, 6),
  (121, '225S 37kW 6P IE2', 37, '6', 0, 960, 1920, 0, '225S', 2, 333.5, 710, 70.2405809756611, 70.2405809756611, 0, 0.506503125, 60, 450, 5.68, 0, 0.927212244015089, 2, 6),
  (122, '225M 45kW 6P IE2', 45, '6', 0, 960, 1920, 0, '225M', 2, 368, 710, 85.0801688100191, 85.0801688100191, 0, 0.5589, 60, 450, 5.68, 0, 0.93100004029038, 2, 6),
  (123, '250M 55kW 6P IE2', 55, '6', 0, 960, 1920, 0, '250M', 2, 460, 800, 103.584657806022, 103.584657806022, 0, 0.8625, 65, 500, 6.4, 0, 0.93461507711574, 2, 6),
  (124, '280S 75kW 6P IE2', 75, '6', 0, 960, 1920, 0, '280S', 2, 621, 900, 140.491787787833, 140.491787787833, 0, 1.460592, 75, 560, 7.2, 0, 0.939671063545962, 2, 6),
  (125, '280M 90kW 6P IE2', 90, '6', 0, 960, 1920, 0, '280M', 2, 701.5, 900, 168.112042427546, 168.112042427546, 0, 1.649928, 75, 560, 7.2, 0, 0.94234344483892, 2, 6),
  (126, '315S 110kW 6P IE2', 110, '6', 0, 960, 1920, 0, '315S', 2, 1035, 1000, 204.886280273579, 204.886280273579, 0, 3.08093625, 80, 630, 8, 0, 0.945029435978946, 2, 6),
  (127, '71 0.37kW 2P IE2', 0.37, '2', 0, 2900, 5800, 0, '71', 0, 5.4, 250, 0.940149216801928, 0.940149216801928, 0, 0.0007938, 14, 140, 2, 0, 0.692740317637127, 3, 7),
  (128, '80 0.55kW 2P IE2', 0.55, '2', 0, 2900, 5800, 0, '80', 0, 8.1, 250, 1.28962660276383, 1.28962660276383, 0, 0.0015552, 19, 160, 2, 0, 0.750696230489528, 3, 7),
  (129, '80 0.75kW 2P IE2', 0.75, '2', 0, 2900, 5800, 0, '80', 0, 9, 250, 1.65762485262705, 1.65762485262705, 0, 0.001728, 19, 160, 2, 0, 0.796417038757861, 3, 7),
  (130, '90S 1.1kW 2P IE2', 1.1, '2', 0, 2900, 5800, 0, '90S', 0, 12.6, 300, 2.37852402827184, 2.37852402827184, 0, 0.0030618, 24, 180, 2.4, 0, 0.814049232151106, 3, 7),
  (131, '90L 1.5kW 2P IE2', 1.5, '2', 0, 2900, 5800, 0, '90L', 0, 15.3, 300, 3.1905327008529, 3.1905327008529, 0, 0.0037179, 24, 180, 2.4, 0, 0.827548751434369, 3, 7),
  (132, '100L 2.2kW 2P IE2', 2.2, '2', 0, 2900, 5800, 0, '100L', 0, 21.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00648, 28, 200, 2.72, 0, 0.84326260339864, 3, 7),
  (133, '100L 3kW 2P IE2', 3, '2', 0, 2900, 5800, 0, '100L', 0, 24.3, 340, 6.174610243877, 6.174610243877, 0, 0.00729, 28, 200, 2.72, 0, 0.855218790730828, 3, 7),
  (134, '112M 4kW 2P IE2', 4, '2', 0, 2900, 5800, 0, '112M', 0, 30.6, 380, 8.13316413443893, 8.13316413443893, 0, 0.01214055, 28, 230, 3.04, 0, 0.8656971413528, 3, 7),
  (135, '132S 5.5kW 2P IE2', 5.5, '2', 0, 2900, 5800, 0, '132S', 0, 43.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0219024, 38, 260, 3.36, 0, 0.876613989817489, 3, 7),
  (136, '132M 7.5kW 2P IE2', 7.5, '2', 0, 2900, 5800, 0, '132M', 0, 52.2, 420, 14.890800566954, 14.890800566954, 0, 0.0264654, 38, 260, 3.36, 0, 0.886561250058242, 3, 7),
  (137, '160M 11kW 2P IE2', 11, '2', 0, 2900, 5800, 0, '160M', 0, 90, 500, 21.5636178698279, 21.5636178698279, 0, 0.06912, 42, 320, 4, 0, 0.897917812565604, 3, 7),
  (138, '160L 15kW 2P IE2', 15, '2', 0, 2900, 5800, 0, '160L', 0, 108, 500, 29.1307547824333, 29.1307547824333, 0, 0.082944, 42, 320, 4, 0, 0.906369015400016, 3, 7),
  (139, '180M 18.5kW 2P IE2', 18.5, '2', 0, 2900, 5800, 0, '180M', 0, 139.5, 560, 35.7175488341946, 35.7175488341946, 0, 0.135594, 48, 360, 4.48, 0, 0.911707673582228, 3, 7),
  (140, '180L 22kW 2P IE2', 22, '2', 0, 2900, 5800, 0, '180L', 0, 157.5, 560, 42.2809303268279, 42.2809303268279, 0, 0.15309, 48, 360, 4.48, 0, 0.915890754484689, 3, 7),
  (141, '200L 30kW 2P IE2', 30, '2', 0, 2900, 5800, 0, '200L', 0, 207, 630, 57.2200213092982, 57.2200213092982, 0, 0.2484, 55, 400, 5.04, 0, 0.922866259950968, 3, 7),
  (142, '225S 37kW 2P IE2', 37, '2', 0, 2900, 5800, 0, '225S', 0, 261, 710, 70.2405809756611, 70.2405809756611, 0, 0.39639375, 60, 450, 5.68, 0, 0.927212244015089, 3, 7),
  (143, '225M 45kW 2P IE2', 45, '2', 0, 2900, 5800, 0, '225M', 0, 288, 710, 85.0801688100191, 85.0801688100191, 0, 0.4374, 60, 450, 5.68, 0, 0.93100004029038, 3, 7),
  (144, '250M 55kW 2P IE2', 55, '2', 0, 2900, 5800, 0, '250M', 0, 360, 800, 103.584657806022, 103.584657806022, 0, 0.675, 65, 500, 6.4, 0, 0.93461507711574, 3, 7),
  (145, '280S 75kW 2P IE2', 75, '2', 0, 2900, 5800, 0, '280S', 0, 486, 900, 140.491787787833, 140.491787787833, 0, 1.143072, 75, 560, 7.2, 0, 0.939671063545962, 3, 7),
  (146, '280M 90kW 2P IE2', 90, '2', 0, 2900, 5800, 0, '280M', 0, 549, 900, 168.112042427546, 168.112042427546, 0, 1.291248, 75, 560, 7.2, 0, 0.94234344483892, 3, 7),
  (147, '315S 110kW 2P IE2', 110, '2', 0, 2900, 5800, 0, '315S', 0, 810, 1000, 204.886280273579, 204.886280273579, 0, 2.4111675, 80, 630, 8, 0, 0.945029435978946, 3, 7),
  (148, '71 0.37kW 4P IE2', 0.37, '4', 0, 1450, 2900, 0, '71', 1, 6, 250, 0.940149216801928, 0.940149216801928, 0, 0.000882, 14, 140, 2, 0, 0.692740317637127, 3, 8),
  (149, '80 0.55kW 4P IE2', 0.55, '4', 0, 1450, 2900, 0, '80', 1, 9, 250, 1.28962660276383, 1.28962660276383, 0, 0.001728, 19, 160, 2, 0, 0.750696230489528, 3, 8),
  (150, '80 0.75kW 4P IE2', 0.75, '4', 0, 1450, 2900, 0, '80', 1, 10, 250, 1.65762485262705, 1.65762485262705, 0, 0.00192, 19, 160, 2, 0, 0.796417038757861, 3, 8),
  (151, '90S 1.1kW 4P IE2', 1.1, '4', 0, 1450, 2900, 0, '90S', 1, 14, 300, 2.37852402827184, 2.37852402827184, 0, 0.003402, 24, 180, 2.4, 0, 0.814049232151106, 3, 8),
  (152, '90L 1.5kW 4P IE2', 1.5, '4', 0, 1450, 2900, 0, '90L', 1, 17, 300, 3.1905327008529, 3.1905327008529, 0, 0.004131, 24, 180, 2.4, 0, 0.827548751434369, 3, 8),
  (153, '100L 2.2kW 4P IE2', 2.2, '4', 0, 1450, 2900, 0, '100L', 1, 24, 340, 4.59224837212974, 4.59224837212974, 0, 0.0072, 28, 200, 2.72, 0, 0.84326260339864, 3, 8),
  (154, '100L 3kW 4P IE2', 3, '4', 0, 1450, 2900, 0, '100L', 1, 27, 340, 6.174610243877, 6.174610243877, 0, 0.0081, 28, 200, 2.72, 0, 0.855218790730828, 3, 8),
  (155, '112M 4kW 4P IE2', 4, '4', 0, 1450, 2900, 0, '112M', 1, 34, 380, 8.13316413443893, 8.13316413443893, 0, 0.0134895, 28, 230, 3.04, 0, 0.8656971413528, 3, 8),
  (156, '132S 5.5kW 4P IE2', 5.5, '4', 0, 1450, 2900, 0, '132S', 1, 48, 420, 11.0438327551148, 11.0438327551148, 0, 0.024336, 38, 260, 3.36, 0, 0.876613989817489, 3, 8),
  (157, '132M 7.5kW 4P IE2', 7.5, '4', 0, 1450, 2900, 0, '132M', 1, 58, 420, 14.890800566954, 14.890800566954, 0, 0.029406, 38, 260, 3.36, 0, 0.886561250058242, 3, 8),
  (158, '160M 11kW 4P IE2', 11, '4', 0, 1450, 2900, 0, '160M', 1, 100, 500, 21.5636178698279, 21.5636178698279, 0, 0.0768, 42, 320, 4, 0, 0.897917812565604, 3, 8),
  (159, '160L 15kW 4P IE2', 15, '4', 0, 1450, 2900, 0, '160L', 1, 120, 500, 29.1307547824333, 29.1307547824333, 0, 0.09216, 42, 320, 4, 0, 0.906369015400016, 3, 8),
  (160, '180M 18.5kW 4P IE2', 18.5, '4', 0, 1450, 2900, 0, '180M', 1, 155, 560, 35.7175488341946, 35.7175488341946, 0, 0.15066, 48, 360, 4.48, 0, 0.911707673582228, 3, 8),
  (161, '180L 22kW 4P IE2', 22, '4', 0, 1450, 2900, 0, '180L', 1, 175, 560, 42.2809303268279, 42.2809303268279, 0, 0.1701, 48, 360, 4.48, 0, 0.915890754484689, 3, 8),
  (162, '200L 30kW 4P IE2', 30, '4', 0, 1450, 2900, 0, '200L', 1, 230, 630, 57.2200213092982, 57.2200213092982, 0, 0.276, 55, 400, 5.04, 0, 0.922866259950968, 3, 8),
  (163, '225S 37kW 4P IE2', 37, '4', 0, 1450, 2900, 0, '225S', 1, 290, 710, 70.2405809756611, 70.2405809756611, 0, 0.4404375, 60, 450, 5.68, 0, 0.927212244015089, 3, 8),
  (164, '225M 45kW 4P IE2', 45, '4', 0, 1450, 2900, 0, '225M', 1, 320, 710, 85.0801688100191, 85.0801688100191, 0, 0.486, 60, 450, 5.68, 0, 0.93100004029038, 3, 8),
  (165, '250M 55kW 4P IE2', 55, '4', 0, 1450, 2900, 0, '250M', 1, 400, 800, 103.584657806022, 103.584657806022, 0, 0.75, 65, 500, 6.4, 0, 0.93461507711574, 3, 8),
  (166, '280S 75kW 4P IE2', 75, '4', 0, 1450, 2900, 0, '280S', 1, 540, 900, 140.491787787833, 140.491787787833, 0, 1.27008, 75, 560, 7.2, 0, 0.939671063545962, 3, 8),
  (167, '280M 90kW 4P IE2', 90, '4', 0, 1450, 2900, 0, '280M', 1, 610, 900, 168.112042427546, 168.112042427546, 0, 1.43472, 75, 560, 7.2, 0, 0.94234344483892, 3, 8),
  (168, '315S 110kW 4P IE2', 110, '4', 0, 1450, 2900, 0, '315S', 1, 900, 1000, 204.886280273579, 204.886280273579, 0, 2.679075, 80, 630, 8, 0, 0.945029435978946, 3, 8),
  (169, '71 0.37kW 6P IE2', 0.37, '6', 0, 960, 1920, 0, '71', 2, 6.9, 250, 0.940149216801928, 0.940149216801928, 0, 0.0010143, 14, 140, 2, 0, 0.692740317637127, 3, 9),
  (170, '80 0.55kW 6P IE2', 0.55, '6', 0, 960, 1920, 0, '80', 2, 10.35, 250, 1.28962660276383, 1.28962660276383, 0, 0.0019872, 19, 160, 2, 0, 0.750696230489528, 3, 9),
  (171, '80 0.75kW 6P IE2', 0.75, '6', 0, 960, 1920, 0, '80', 2, 11.5, 250, 1.65762485262705, 1.65762485262705, 0, 0.002208, 19, 160, 2, 0, 0.796417038757861, 3, 9),
  (172, '90S 1.1kW 6P IE2', 1.1, '6', 0, 960, 1920, 0, '90S', 2, 16.1, 300, 2.37852402827184, 2.37852402827184, 0, 0.0039123, 24, 180, 2.4, 0, 0.814049232151106, 3, 9),
  (173, '90L 1.5kW 6P IE2', 1.5, '6', 0, 960, 1920, 0, '90L', 2, 19.55, 300, 3.1905327008529, 3.1905327008529, 0, 0.00475065, 24, 180, 2.4, 0, 0.827548751434369, 3, 9),
  (174, '100L 2.2kW 6P IE2', 2.2, '6', 0, 960, 1920, 0, '100L', 2, 27.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00828, 28, 200, 2.72, 0, 0.84326260339864, 3, 9),
  (175, '100L 3kW 6P IE2', 3, '6', 0, 960, 1920, 0, '100L', 2, 31.05, 340, 6.174610243877, 6.174610243877, 0, 0.009315, 28, 200, 2.72, 0, 0.855218790730828, 3, 9),
  (176, '112M 4kW 6P IE2', 4, '6', 0, 960, 1920, 0, '112M', 2, 39.1, 380, 8.13316413443893, 8.13316413443893, 0, 0.015512925, 28, 230, 3.04, 0, 0.8656971413528, 3, 9),
  (177, '132S 5.5kW 6P IE2', 5.5, '6', 0, 960, 1920, 0, '132S', 2, 55.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0279864, 38, 260, 3.36, 0, 0.876613989817489, 3, 9),
  (178, '132M 7.5kW 6P IE2', 7.5, '6', 0, 960, 1920, 0, '132M', 2, 66.7, 420, 14.890800566954, 14.890800566954, 0, 0.0338169, 38, 260, 3.36, 0, 0.886561250058242, 3, 9),
  (179, '160M 11kW 6P IE2', 11, '6', 0, 960, 1920, 0, '160M', 2, 115, 500, 21.5636178698279, 21.5636178698279, 0, 0.08832, 42, 320, 4, 0, 0.897917812565604, 3, 9),
  (180, '160L 15kW 6P IE2', 15, '6', 0, 960, 1920, 0, '160L', 2, 138, 500, 29.1307547824333, 29.1307547824333, 0, 0.105984, 42, 320, 4, 0, 0.906369015400016, 3, 9),
  (181, '180M 18.5kW 6P IE2', 18.5, '6', 0, 960, 1920, 0, '180M', 2, 178.25, 560, 35.7175488341946, 35.7175488341946, 0, 0.173259, 48, 360, 4.48, 0, 0.911707673582228, 3, 9),
  (182, '180L 22kW 6P IE2', 22, '6', 0, 960, 1920, 0, '180L', 2, 201.25, 560, 42.2809303268279, 42.2809303268279, 0, 0.195615, 48, 360, 4.48, 0, 0.915890754484689, 3, 9),
  (183, '200L 30kW 6P IE2', 30, '6', 0, 960, 1920, 0, '200L', 2, 264.5, 630, 57.2200213092982, 57.2200213092982, 0, 0.3174, 55, 400, 5.04, 0, 0.922866259950968, 3, 9),
  (184, '225S 37kW 6P IE2', 37, '6', 0, 960, 1920, 0, '225S', 2, 333.5, 710, 70.2405809756611, 70.2405809756611, 0, 0.506503125, 60, 450, 5.68, 0, 0.927212244015089, 3, 9),
  (185, '225M 45kW 6P IE2', 45, '6', 0, 960, 1920, 0, '225M', 2, 368, 710, 85.0801688100191, 85.0801688100191, 0, 0.5589, 60, 450, 5.68, 0, 0.93100004029038, 3, 9),
  (186, '250M 55kW 6P IE2', 55, '6', 0, 960, 1920, 0, '250M', 2, 460, 800, 103.584657806022, 103.584657806022, 0, 0.8625, 65, 500, 6.4, 0, 0.93461507711574, 3, 9),
  (187, '280S 75kW 6P IE2', 75, '6', 0, 960, 1920, 0, '280S', 2, 621, 900, 140.491787787833, 140.491787787833, 0, 1.460592, 75, 560, 7.2, 0, 0.939671063545962, 3, 9),
  (188, '280M 90kW 6P IE2', 90, '6', 0, 960, 1920, 0, '280M', 2, 701.5, 900, 168.112042427546, 168.112042427546, 0, 1.649928, 75, 560, 7.2, 0, 0.94234344483892, 3, 9),
  (189, '315S 110kW 6P IE2', 110, '6', 0, 960, 1920, 0, '315S', 2, 1035, 1000, 204.886280273579, 204.886280273579, 0, 3.08093625, 80, 630, 8, 0, 0.945029435978946, 3, 9),
  (190, '71 0.37kW 2P IE2', 0.37, '2', 0, 2900, 5800, 0, '71', 0, 5.4, 250, 0.940149216801928, 0.940149216801928, 0, 0.0007938, 14, 140, 2, 0, 0.692740317637127, 4, 10),
  (191, '80 0.55kW 2P IE2', 0.55, '2', 0, 2900, 5800, 0, '80', 0, 8.1, 250, 1.28962660276383, 1.28962660276383, 0, 0.0015552, 19, 160, 2, 0, 0.750696230489528, 4, 10),
  (192, '80 0.75kW 2P IE2', 0.75, '2', 0, 2900, 5800, 0, '80', 0, 9, 250, 1.65762485262705, 1.65762485262705, 0, 0.001728, 19, 160, 2, 0, 0.796417038757861, 4, 10),
  (193, '90S 1.1kW 2P IE2', 1.1, '2', 0, 2900, 5800, 0, '90S', 0, 12.6, 300, 2.37852402827184, 2.37852402827184, 0, 0.0030618, 24, 180, 2.4, 0, 0.814049232151106, 4, 10),
  (194, '90L 1.5kW 2P IE2', 1.5, '2', 0, 2900, 5800, 0, '90L', 0, 15.3, 300, 3.1905327008529, 3.1905327008529, 0, 0.0037179, 24, 180, 2.4, 0, 0.827548751434369, 4, 10),
  (195, '100L 2.2kW 2P IE2', 2.2, '2', 0, 2900, 5800, 0, '100L', 0, 21.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00648, 28, 200, 2.72, 0, 0.84326260339864, 4, 10),
  (196, '100L 3kW 2P IE2', 3, '2', 0, 2900, 5800, 0, '100L', 0, 24.3, 340, 6.174610243877, 6.174610243877, 0, 0.00729, 28, 200, 2.72, 0, 0.855218790730828, 4, 10),
  (197, '112M 4kW 2P IE2', 4, '2', 0, 2900, 5800, 0, '112M', 0, 30.6, 380, 8.13316413443893, 8.13316413443893, 0, 0.01214055, 28, 230, 3.04, 0, 0.8656971413528, 4, 10),
  (198, '132S 5.5kW 2P IE2', 5.5, '2', 0, 2900, 5800, 0, '132S', 0, 43.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0219024, 38, 260, 3.36, 0, 0.876613989817489, 4, 10),
  (199, '132M 7.5kW 2P IE2', 7.5, '2', 0, 2900, 5800, 0, '132M', 0, 52.2, 420, 14.890800566954, 14.890800566954, 0, 0.0264654, 38, 260, 3.36, 0, 0.886561250058242, 4, 10),
  (200, '160M 11kW 2P IE2', 11, '2', 0, 2900, 5800, 0, '160M', 0, 90, 500, 21.5636178698279, 21.5636178698279, 0, 0.06912, 42, 320, 4, 0, 0.897917812565604, 4, 10),
  (201, '160L 15kW 2P IE2', 15, '2', 0, 2900, 5800, 0, '160L', 0, 108, 500, 29.1307547824333, 29.1307547824333, 0, 0.082944, 42, 320, 4, 0, 0.906369015400016, 4, 10),
  (202, '180M 18.5kW 2P IE2', 18.5, '2', 0, 2900, 5800, 0, '180M', 0, 139.5, 560, 35.7175488341946, 35.7175488341946, 0, 0.135594, 48, 360, 4.48, 0, 0.911707673582228, 4, 10),
  (203, '180L 22kW 2P IE2', 22, '2', 0, 2900, 5800, 0, '180L', 0, 157.5, 560, 42.2809303268279, 42.2809303268279, 0, 0.15309, 48, 360, 4.48, 0, 0.915890754484689, 4, 10),
  (204, '200L 30kW 2P IE2', 30, '2', 0, 2900, 5800, 0, '200L', 0, 207, 630, 57.2200213092982, 57.2200213092982, 0, 0.2484, 55, 400, 5.04, 0, 0.922866259950968, 4, 10),
  (205, '225S 37kW 2P IE2', 37, '2', 0, 2900, 5800, 0, '225S', 0, 261, 710, 70.2405809756611, 70.2405809756611, 0, 0.39639375, 60, 450, 5.68, 0, 0.927212244015089, 4, 10),
  (206, '225M 45kW 2P IE2', 45, '2', 0, 2900, 5800, 0, '225M', 0, 288, 710, 85.0801688100191, 85.0801688100191, 0, 0.4374, 60, 450, 5.68, 0, 0.93100004029038, 4, 10),
  (207, '250M 55kW 2P IE2', 55, '2', 0, 2900, 5800, 0, '250M', 0, 360, 800, 103.584657806022, 103.584657806022, 0, 0.675, 65, 500, 6.4, 0, 0.93461507711574, 4, 10),
  (208, '280S 75kW 2P IE2', 75, '2', 0, 2900, 5800, 0, '280S', 0, 486, 900, 140.491787787833, 140.491787787833, 0, 1.143072, 75, 560, 7.2, 0, 0.939671063545962, 4, 10),
  (209, '280M 90kW 2P IE2', 90, '2', 0, 2900, 5800, 0, '280M', 0, 549, 900, 168.112042427546, 168.112042427546, 0, 1.291248, 75, 560, 7.2, 0, 0.94234344483892, 4, 10),
  (210, '315S 110kW 2P IE2', 110, '2', 0, 2900, 5800, 0, '315S', 0, 810, 1000, 204.886280273579, 204.886280273579, 0, 2.4111675, 80, 630, 8, 0, 0.945029435978946, 4, 10),
  (211, '71 0.37kW 4P IE2', 0.37, '4', 0, 1450, 2900, 0, '71', 1, 6, 250, 0.940149216801928, 0.940149216801928, 0, 0.000882, 14, 140, 2, 0, 0.692740317637127, 4, 11),
  (212, '80 0.55kW 4P IE2', 0.55, '4', 0, 1450, 2900, 0, '80', 1, 9, 250, 1.28962660276383, 1.28962660276383, 0, 0.001728, 19, 160, 2, 0, 0.750696230489528, 4, 11),
  (213, '80 0.75kW 4P IE2', 0.75, '4', 0, 1450, 2900, 0, '80', 1, 10, 250, 1.65762485262705, 1.65762485262705, 0, 0.00192, 19, 160, 2, 0, 0.796417038757861, 4, 11),
  (214, '90S 1.1kW 4P IE2', 1.1, '4', 0, 1450, 2900, 0, '90S', 1, 14, 300, 2.37852402827184, 2.37852402827184, 0, 0.003402, 24, 180, 2.4, 0, 0.814049232151106, 4, 11),
  (215, '90L 1.5kW 4P IE2', 1.5, '4', 0, 1450, 2900, 0, '90L', 1, 17, 300, 3.1905327008529, 3.1905327008529, 0, 0.004131, 24, 180, 2.4, 0, 0.827548751434369, 4, 11),
  (216, '100L 2.2kW 4P IE2', 2.2, '4', 0, 1450, 2900, 0, '100L', 1, 24, 340, 4.59224837212974, 4.59224837212974, 0, 0.0072, 28, 200, 2.72, 0, 0.84326260339864, 4, 11),
  (217, '100L 3kW 4P IE2', 3, '4', 0, 1450, 2900, 0, '100L', 1, 27, 340, 6.174610243877, 6.174610243877, 0, 0.0081, 28, 200, 2.72, 0, 0.855218790730828, 4, 11),
  (218, '112M 4kW 4P IE2', 4, '4', 0, 1450, 2900, 0, '112M', 1, 34, 380, 8.13316413443893, 8.13316413443893, 0, 0.0134895, 28, 230, 3.04, 0, 0.8656971413528, 4, 11),
  (219, '132S 5.5kW 4P IE2', 5.5, '4', 0, 1450, 2900, 0, '132S', 1, 48, 420, 11.0438327551148, 11.0438327551148, 0, 0.024336, 38, 260, 3.36, 0, 0.876613989817489, 4, 11),
  (220, '132M 7.5kW 4P IE2', 7.5, '4', 0, 1450, 2900, 0, '132M', 1, 58, 420, 14.890800566954, 14.890800566954, 0, 0.029406, 38, 260, 3.36, 0, 0.886561250058242, 4, 11),
  (221, '160M 11kW 4P IE2', 11, '4', 0, 1450, 2900, 0, '160M', 1, 100, 500, 21.5636178698279, 21.5636178698279, 0, 0.0768, 42, 320, 4, 0, 0.897917812565604, 4, 11),
  (222, '160L 15kW 4P IE2', 15, '4', 0, 1450, 2900, 0, '160L', 1, 120, 500, 29.1307547824333, 29.1307547824333, 0, 0.09216, 42, 320, 4, 0, 0.906369015400016, 4, 11),
  (223, '180M 18.5kW 4P IE2', 18.5, '4', 0, 1450, 2900, 0, '180M', 1, 155, 560, 35.7175488341946, 35.7175488341946, 0, 0.15066, 48, 360, 4.48, 0, 0.911707673582228, 4, 11),
  (224, '180L 22kW 4P IE2', 22, '4', 0, 1450, 2900, 0, '180L', 1, 175, 560, 42.2809303268279, 42.2809303268279, 0, 0.1701, 48, 360, 4.48, 0, 0.915890754484689, 4, 11),
  (225, '200L 30kW 4P IE2', 30, '4', 0, 1450, 2900, 0, '200L', 1, 230, 630, 57.2200213092982, 57.2200213092982, 0, 0.276, 55, 400, 5.04, 0, 0.922866259950968, 4, 11),
  (226, '225S 37kW 4P IE2', 37, '4', 0, 1450, 2900, 0, '225S', 1, 290, 710, 70.2405809756611, 70.2405809756611, 0, 0.4404375, 60, 450, 5.68, 0, 0.927212244015089, 4, 11),
  (227, '225M 45kW 4P IE2', 45, '4', 0, 1450, 2900, 0, '225M', 1, 320, 710, 85.0801688100191, 85.0801688100191, 0, 0.486, 60, 450, 5.68, 0, 0.93100004029038, 4, 11),
  (228, '250M 55kW 4P IE2', 55, '4', 0, 1450, 2900, 0, '250M', 1, 400, 800, 103.584657806022, 103.584657806022, 0, 0.75, 65, 500, 6.4, 0, 0.93461507711574, 4, 11),
  (229, '280S 75kW 4P IE2', 75, '4', 0, 1450, 2900, 0, '280S', 1, 540, 900, 140.491787787833, 140.491787787833, 0, 1.27008, 75, 560, 7.2, 0, 0.939671063545962, 4, 11),
  (230, '280M 90kW 4P IE2', 90, '4', 0, 1450, 2900, 0, '280M', 1, 610, 900, 168.112042427546, 168.112042427546, 0, 1.43472, 75, 560, 7.2, 0, 0.94234344483892, 4, 11),
  (231, '315S 110kW 4P IE2', 110, '4', 0, 1450, 2900, 0, '315S', 1, 900, 1000, 204.886280273579, 204.886280273579, 0, 2.679075, 80, 630, 8, 0, 0.945029435978946, 4, 11),
  (232, '71 0.37kW 6P IE2', 0.37, '6', 0, 960, 1920, 0, '71', 2, 6.9, 250, 0.940149216801928, 0.940149216801928, 0, 0.0010143, 14, 140, 2, 0, 0.692740317637127, 4, 12),
  (233, '80 0.55kW 6P IE2', 0.55, '6', 0, 960, 1920, 0, '80', 2, 10.35, 250, 1.28962660276383, 1.28962660276383, 0, 0.0019872, 19, 160, 2, 0, 0.750696230489528, 4, 12),
  (234, '80 0.75kW 6P IE2', 0.75, '6', 0, 960, 1920, 0, '80', 2, 11.5, 250, 1.65762485262705, 1.65762485262705, 0, 0.002208, 19, 160, 2, 0, 0.796417038757861, 4, 12),
  (235, '90S 1.1kW 6P IE2', 1.1, '6', 0, 960, 1920, 0, '90S', 2, 16.1, 300, 2.37852402827184, 2.37852402827184, 0, 0.0039123, 24, 180, 2.4, 0, 0.814049232151106, 4, 12),
  (236, '90L 1.5kW 6P IE2', 1.5, '6', 0, 960, 1920, 0, '90L', 2, 19.55, 300, 3.1905327008529, 3.1905327008529, 0, 0.00475065, 24, 180, 2.4, 0, 0.827548751434369, 4, 12),
  (237, '100L 2.2kW 6P IE2', 2.2, '6', 0, 960, 1920, 0, '100L', 2, 27.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00828, 28, 200, 2.72, 0, 0.84326260339864, 4, 12),
  (238, '100L 3kW 6P IE2', 3, '6', 0, 960, 1920, 0, '100L', 2, 31.05, 340, 6.174610243877, 6.174610243877, 0, 0.009315, 28, 200, 2.72, 0, 0.855218790730828, 4, 12),
  (239, '112M 4kW 6P IE2', 4, '6', 0, 960, 1920, 0, '112M', 2, 39.1, 380, 8.13316413443893, 8.13316413443893, 0, 0.015512925, 28, 230, 3.04, 0, 0.8656971413528, 4, 12),
  (240, '132S 5.5kW 6P IE2', 5.5, '6', 0, 960, 1920, 0, '132S', 2, 55.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0279864, 38, 260, 3.36, 0, 0.876613989817489, 4, 12),
  (241, '132M 7.5kW 6P IE2', 7.5, '6', 0, 960, 1920, 0, '132M', 2, 66.7, 420, 14.890800566954, 14.890800566954, 0, 0.0338169, 38, 260, 3.36, 0, 0.886561250058242, 4, 12),
  (242, '160M 11kW 6P IE2', 11, '6', 0, 960, 1920, 0, '160M', 2, 115, 500, 21.5636178698279, 21.5636178698279, 0, 0.08832, 42, 320, 4, 0, 0.897917812565604, 4, 12),
  (243, '160L 15kW 6P IE2', 15, '6', 0, 960, 1920, 0, '160L', 2, 138, 500, 29.1307547824333, 29.1307547824333, 0, 0.105984, 42, 320, 4, 0, 0.906369015400016, 4, 12),
  (244, '180M 18.5kW 6P IE2', 18.5, '6', 0, 960, 1920, 0, '180M', 2, 178.25, 560, 35.7175488341946, 35.7175488341946, 0, 0.173259, 48, 360, 4.48, 0, 0.911707673582228, 4, 12),
  (245, '180L 22kW 6P IE2', 22, '6', 0, 960, 1920, 0, '180L', 2, 201.25, 560, 42.2809303268279, 42.2809303268279, 0, 0.195615, 48, 360, 4.48, 0, 0.915890754484689, 4, 12),
  (246, '200L 30kW 6P IE2', 30, '6', 0, 960, 1920, 0, '200L', 2, 264.5, 630, 57.2200213092982, 57.2200213092982, 0, 0.3174, 55, 400, 5.04, 0, 0.922866259950968, 4, 12),
  (247, '225S 37kW 6P IE2', 37, '6', 0, 960, 1920, 0, '225S', 2, 333.5, 710, 70.2405809756611, 70.2405809756611, 0, 0.506503125, 60, 450, 5.68, 0, 0.927212244015089, 4, 12),
  (248, '225M 45kW 6P IE2', 45, '6', 0, 960, 1920, 0, '225M', 2, 368, 710, 85.0801688100191, 85.0801688100191, 0, 0.5589, 60, 450, 5.68, 0, 0.93100004029038, 4, 12),
  (249, '250M 55kW 6P IE2', 55, '6', 0, 960, 1920, 0, '250M', 2, 460, 800, 103.584657806022, 103.584657806022, 0, 0.8625, 65, 500, 6.4, 0, 0.93461507711574, 4, 12),
  (250, '280S 75kW 6P IE2', 75, '6', 0, 960, 1920, 0, '280S', 2, 621, 900, 140.491787787833, 140.491787787833, 0, 1.460592, 75, 560, 7.2, 0, 0.939671063545962, 4, 12),
  (251, '280M 90kW 6P IE2', 90, '6', 0, 960, 1920, 0, '280M', 2, 701.5, 900, 168.112042427546, 168.112042427546, 0, 1.649928, 75, 560, 7.2, 0, 0.94234344483892, 4, 12),
  (252, '315S 110kW 6P IE2', 110, '6', 0, 960, 1920, 0, '315S', 2, 1035, 1000, 204.886280273579, 204.886280273579, 0, 3.08093625, 80, 630, 8, 0, 0.945029435978946, 4, 12),
  (253, '71 0.37kW 2P IE3', 0.37, '2', 0, 2900, 5800, 0, '71', 0, 5.4, 250, 0.881501712947979, 0.881501712947979, 0, 0.0007938, 14, 140, 2, 0, 0.738829269991558, 5, 13),
  (254, '80 0.55kW 2P IE3', 0.55, '2', 0, 2900, 5800, 0, '80', 0, 8.1, 250, 1.22843282273794, 1.22843282273794, 0, 0.0015552, 19, 160, 2, 0, 0.788091795916099, 5, 13),
  (255, '80 0.75kW 2P IE3', 0.75, '2', 0, 2900, 5800, 0, '80', 0, 9, 250, 1.59641274547607, 1.59641274547607, 0, 0.001728, 19, 160, 2, 0, 0.826954482944182, 5, 13),
  (256, '90S 1.1kW 2P IE3', 1.1, '2', 0, 2900, 5800, 0, '90S', 0, 12.6, 300, 2.29972612124163, 2.29972612124163, 0, 0.0030618, 24, 180, 2.4, 0, 0.841941847328441, 5, 13),
  (257, '90L 1.5kW 2P IE3', 1.5, '2', 0, 2900, 5800, 0, '90L', 0, 15.3, 300, 3.09382528061431, 3.09382528061431, 0, 0.0037179, 24, 180, 2.4, 0, 0.853416438719213, 5, 13),
  (258, '100L 2.2kW 2P IE3', 2.2, '2', 0, 2900, 5800, 0, '100L', 0, 21.6, 340, 4.46768688758717, 4.46768688758717, 0, 0.00648, 28, 200, 2.72, 0, 0.866773212888844, 5, 13),
  (259, '100L 3kW 2P IE3', 3, '2', 0, 2900, 5800, 0, '100L', 0, 24.3, 340, 6.02169699257453, 6.02169699257453, 0, 0.00729, 28, 200, 2.72, 0, 0.876935972121204, 5, 13),
  (260, '112M 4kW 2P IE3', 4, '2', 0, 2900, 5800, 0, '112M', 0, 30.6, 380, 7.94820341513461, 7.94820341513461, 0, 0.01214055, 28, 230, 3.04, 0, 0.88584257014988, 5, 13),
  (261, '132S 5.5kW 2P IE3', 5.5, '2', 0, 2900, 5800, 0, '132S', 0, 43.2, 420, 10.8154860113999, 10.8154860113999, 0, 0.0219024, 38, 260, 3.36, 0, 0.895121891344866, 5, 13),
  (262, '132M 7.5kW 2P IE3', 7.5, '2', 0, 2900, 5800, 0, '132M', 0, 52.2, 420, 14.6103827909901, 14.6103827909901, 0, 0.0264654, 38, 260, 3.36, 0, 0.903577062549506, 5, 13),
  (263, '160M 11kW 2P IE3', 11, '2', 0, 2900, 5800, 0, '160M', 0, 90, 500, 21.2020560055572, 21.2020560055572, 0, 0.06912, 42, 320, 4, 0, 0.913230140680764, 5, 13),
  (264, '160L 15kW 2P IE3', 15, '2', 0, 2900, 5800, 0, '160L', 0, 108, 500, 28.6862468353332, 28.6862468353332, 0, 0.082944, 42, 320, 4, 0, 0.920413663090013, 5, 13),
  (265, '180M 18.5kW 2P IE3', 18.5, '2', 0, 2900, 5800, 0, '180M', 0, 139.5, 560, 35.206129791632, 35.206129791632, 0, 0.135594, 48, 360, 4.48, 0, 0.924951522544893, 5, 13),
  (266, '180L 22kW 2P IE3', 22, '2', 0, 2900, 5800, 0, '180L', 0, 157.5, 560, 41.7064247051829, 41.7064247051829, 0, 0.15309, 48, 360, 4.48, 0, 0.928507141311985, 5, 13),
  (267, '200L 30kW 2P IE3', 30, '2', 0, 2900, 5800, 0, '200L', 0, 207, 630, 56.5115309365013, 56.5115309365013, 0, 0.2484, 55, 400, 5.04, 0, 0.934436320958323, 5, 13),
  (268, '225S 37kW 2P IE3', 37, '2', 0, 2900, 5800, 0, '225S', 0, 261, 710, 69.4231059911766, 69.4231059911766, 0, 0.39639375, 60, 450, 5.68, 0, 0.938130407412826, 5, 13),
  (269, '225M 45kW 2P IE3', 45, '2', 0, 2900, 5800, 0, '225M', 0, 288, 710, 84.1447258812882, 84.1447258812882, 0, 0.4374, 60, 450, 5.68, 0, 0.941350034246823, 5, 13),
  (270, '250M 55kW 2P IE3', 55, '2', 0, 2900, 5800, 0, '250M', 0, 360, 800, 102.508941280891, 102.508941280891, 0, 0.675, 65, 500, 6.4, 0, 0.944422815548379, 5, 13),
  (271, '280S 75kW 2P IE3', 75, '2', 0, 2900, 5800, 0, '280S', 0, 486, 900, 139.151711180135, 139.151711180135, 0, 1.143072, 75, 560, 7.2, 0, 0.948720404014067, 5, 13),
  (272, '280M 90kW 2P IE3', 90, '2', 0, 2900, 5800, 0, '280M', 0, 549, 900, 166.583202755894, 166.583202755894, 0, 1.291248, 75, 560, 7.2, 0, 0.950991928113082, 5, 13),
  (273, '315S 110kW 2P IE3', 110, '2', 0, 2900, 5800, 0, '315S', 0, 810, 1000, 203.114066461671, 203.114066461671, 0, 2.4111675, 80, 630, 8, 0, 0.953275020582104, 5, 13),
  (274, '71 0.37kW 4P IE3', 0.37, '4', 0, 1450, 2900, 0, '71', 1, 6, 250, 0.881501712947979, 0.881501712947979, 0, 0.000882, 14, 140, 2, 0, 0.738829269991558, 5, 14),
  (275, '80 0.55kW 4P IE3', 0.55, '4', 0, 1450, 2900, 0, '80', 1, 9, 250, 1.22843282273794, 1.22843282273794, 0, 0.001728, 19, 160, 2, 0, 0.788091795916099, 5, 14),
  (276, '80 0.75kW 4P IE3', 0.75, '4', 0, 1450, 2900, 0, '80', 1, 10, 250, 1.59641274547607, 1.59641274547607, 0, 0.00192, 19, 160, 2, 0, 0.826954482944182, 5, 14),
  (277, '90S 1.1kW 4P IE3', 1.1, '4', 0, 1450, 2900, 0, '90S', 1, 14, 300, 2.29972612124163, 2.29972612124163, 0, 0.003402, 24, 180, 2.4, 0, 0.841941847328441, 5, 14),
  (278, '90L 1.5kW 4P IE3', 1.5, '4', 0, 1450, 2900, 0, '90L', 1, 17, 300, 3.09382528061431, 3.09382528061431, 0, 0.004131, 24, 180, 2.4, 0, 0.853416438719213, 5, 14),
  (279, '100L 2.2kW 4P IE3', 2.2, '4', 0, 1450, 2900, 0, '100L', 1, 24, 340, 4.46768688758717, 4.46768688758717, 0, 0.0072, 28, 200, 2.72, 0, 0.866773212888844, 5, 14),
  (280, '100L 3kW 4P IE3', 3, '4', 0, 1450, 2900, 0, '100L', 1, 27, 340, 6.02169699257453, 6.02169699257453, 0, 0.0081, 28, 200, 2.72, 0, 0.876935972121204, 5, 14),
  (281, '112M 4kW 4P IE3', 4, '4', 0, 1450, 2900, 0, '112M', 1, 34, 380, 7.94820341513461, 7.94820341513461, 0, 0.0134895, 28, 230, 3.04, 0, 0.88584257014988, 5, 14),
  (282, '132S 5.5kW 4P IE3', 5.5, '4', 0, 1450, 2900, 0, '132S', 1, 48, 420, 10.8154860113999, 10.8154860113999, 0, 0.024336, 38, 260, 3.36, 0, 0.895121891344866, 5, 14),
  (283, '132M 7.5kW 4P IE3', 7.5, '4', 0, 1450, 2900, 0, '132M', 1, 58, 420, 14.6103827909901, 14.6103827909901, 0, 0.029406, 38, 260, 3.36, 0, 0.903577062549506, 5, 14),
  (284, '160M 11kW 4P IE3', 11, '4', 0, 1450, 2900, 0, '160M', 1, 100, 500, 21.2020560055572, 21.2020560055572, 0, 0.0768, 42, 320, 4, 0, 0.913230140680764, 5, 14),
  (285, '160L 15kW 4P IE3', 15, '4', 0, 1450, 2900, 0, '160L', 1, 120, 500, 28.6862468353332, 28.6862468353332, 0, 0.09216, 42, 320, 4, 0, 0.920413663090013, 5, 14),
  (286, '180M 18.5kW 4P IE3', 18.5, '4', 0, 1450, 2900, 0, '180M', 1, 155, 560, 35.206129791632, 35.206129791632, 0, 0.15066, 48, 360, 4.48, 0, 0.924951522544893, 5, 14),
  (287, '180L 22kW 4P IE3', 22, '4', 0, 1450, 2900, 0, '180L', 1, 175, 560, 41.7064247051829, 41.7064247051829, 0, 0.1701, 48, 360, 4.48, 0, 0.928507141311985, 5, 14),
  (288, '200L 30kW 4P IE3', 30, '4', 0, 1450, 2900, 0, '200L', 1, 230, 630, 56.5115309365013, 56.5115309365013, 0, 0.276, 55, 400, 5.04, 0, 0.934436320958323, 5, 14),
  (289, '225S 37kW 4P IE3', 37, '4', 0, 1450, 2900, 0, '225S', 1, 290, 710, 69.4231059911766, 69.4231059911766, 0, 0.4404375, 60, 450, 5.68, 0, 0.938130407412826, 5, 14),
  (290, '225M 45kW 4P IE3', 45, '4', 0, 1450, 2900, 0, '225M', 1, 320, 710, 84.1447258812882, 84.1447258812882, 0, 0.486, 60, 450, 5.68, 0, 0.941350034246823, 5, 14),
  (291, '250M 55kW 4P IE3', 55, '4', 0, 1450, 2900, 0, '250M', 1, 400, 800, 102.508941280891, 102.508941280891, 0, 0.75, 65, 500, 6.4, 0, 0.944422815548379, 5, 14),
  (292, '280S 75kW 4P IE3', 75, '4', 0, 1450, 2900, 0, '280S', 1, 540, 900, 139.151711180135, 139.151711180135, 0, 1.27008, 75, 560, 7.2, 0, 0.948720404014067, 5, 14),
  (293, '280M 90kW 4P IE3', 90, '4', 0, 1450, 2900, 0, '280M', 1, 610, 900, 166.583202755894, 166.583202755894, 0, 1.43472, 75, 560, 7.2, 0, 0.950991928113082, 5, 14),
  (294, '315S 110kW 4P IE3', 110, '4', 0, 1450, 2900, 0, '315S', 1, 900, 1000, 203.114066461671, 203.114066461671, 0, 2.679075, 80, 630, 8, 0, 0.953275020582104, 5, 14),
  (295, '71 0.37kW 6P IE3', 0.37, '6', 0, 960, 1920, 0, '71', 2, 6.9, 250, 0.881501712947979, 0.881501712947979, 0, 0.0010143, 14, 140, 2, 0, 0.738829269991558, 5, 15),
  (296, '80 0.55kW 6P IE3', 0.55, '6', 0, 960, 1920, 0, '80', 2, 10.35, 250, 1.22843282273794, 1.22843282273794, 0, 0.0019872, 19, 160, 2, 0, 0.788091795916099, 5, 15),
  (297, '80 0.75kW 6P IE3', 0.75, '6', 0, 960, 1920, 0, '80', 2, 11.5, 250, 1.59641274547607, 1.59641274547607, 0, 0.002208, 19, 160, 2, 0, 0.826954482944182, 5, 15),
  (298, '90S 1.1kW 6P IE3', 1.1, '6', 0, 960, 1920, 0, '90S', 2, 16.1, 300, 2.29972612124163, 2.29972612124163, 0, 0.0039123, 24, 180, 2.4, 0, 0.841941847328441, 5, 15),
  (299, '90L 1.5kW 6P IE3', 1.5, '6', 0, 960, 1920, 0, '90L', 2, 19.55, 300, 3.09382528061431, 3.09382528061431, 0, 0.00475065, 24, 180, 2.4, 0, 0.853416438719213, 5, 15),
  (300, '100L 2.2kW 6P IE3', 2.2, '6', 0, 960, 1920, 0, '100L', 2, 27.6, 340, 4.46768688758717, 4.46768688758717, 0, 0.00828, 28, 200, 2.72, 0, 0.866773212888844, 5, 15),
  (301, '100L 3kW 6P IE3', 3, '6', 0, 960, 1920, 0, '100L', 2, 31.05, 340, 6.02169699257453, 6.02169699257453, 0, 0.009315, 28, 200, 2.72, 0, 0.876935972121204, 5, 15),
  (302, '112M 4kW 6P IE3', 4, '6', 0, 960, 1920, 0, '112M', 2, 39.1, 380, 7.94820341513461, 7.94820341513461, 0, 0.015512925, 28, 230, 3.04, 0, 0.88584257014988, 5, 15),
  (303, '132S 5.5kW 6P IE3', 5.5, '6', 0, 960, 1920, 0, '132S', 2, 55.2, 420, 10.8154860113999, 10.8154860113999, 0, 0.0279864, 38, 260, 3.36, 0, 0.895121891344866, 5, 15),
  (304, '132M 7.5kW 6P IE3', 7.5, '6', 0, 960, 1920, 0, '132M', 2, 66.7, 420, 14.6103827909901, 14.6103827909901, 0, 0.0338169, 38, 260, 3.36, 0, 0.903577062549506, 5, 15),
  (305, '160M 11kW 6P IE3', 11, '6', 0, 960, 1920, 0, '160M', 2, 115, 500, 21.2020560055572, 21.2020560055572, 0, 0.08832, 42, 320, 4, 0, 0.913230140680764, 5, 15),
  (306, '160L 15kW 6P IE3', 15, '6', 0, 960, 1920, 0, '160L', 2, 138, 500, 28.6862468353332, 28.6862468353332, 0, 0.105984, 42, 320, 4, 0, 0.920413663090013, 5, 15),
  (307, '180M 18.5kW 6P IE3', 18.5, '6', 0, 960, 1920, 0, '180M', 2, 178.25, 560, 35.206129791632, 35.206129791632, 0, 0.173259, 48, 360, 4.48, 0, 0.924951522544893, 5, 15),
  (308, '180L 22kW 6P IE3', 22, '6', 0, 960, 1920, 0, '180L', 2, 201.25, 560, 41.7064247051829, 41.7064247051829, 0, 0.195615, 48, 360, 4.48, 0, 0.928507141311985, 5, 15),
  (309, '200L 30kW 6P IE3', 30, '6', 0, 960, 1920, 0, '200L', 2, 264.5, 630, 56.5115309365013, 56.5115309365013, 0, 0.3174, 55, 400, 5.04, 0, 0.934436320958323, 5, 15),
  (310, '225S 37kW 6P IE3', 37, '6', 0, 960, 1920, 0, '225S', 2, 333.5, 710, 69.4231059911766, 69.4231059911766, 0, 0.506503125, 60, 450, 5.68, 0, 0.938130407412826, 5, 15),
  (311, '225M 45kW 6P IE3', 45, '6', 0, 960, 1920, 0, '225M', 2, 368, 710, 84.1447258812882, 84.1447258812882, 0, 0.5589, 60, 450, 5.68, 0, 0.941350034246823, 5, 15),
  (312, '250M 55kW 6P IE3', 55, '6', 0, 960, 1920, 0, '250M', 2, 460, 800, 102.508941280891, 102.508941280891, 0, 0.8625, 65, 500, 6.4, 0, 0.944422815548379, 5, 15),
  (313, '280S 75kW 6P IE3', 75, '6', 0, 960, 1920, 0, '280S', 2, 621, 900, 139.151711180135, 139.151711180135, 0, 1.460592, 75, 560, 7.2, 0, 0.948720404014067, 5, 15),
  (314, '280M 90kW 6P IE3', 90, '6', 0, 960, 1920, 0, '280M', 2, 701.5, 900, 166.583202755894, 166.583202755894, 0, 1.649928, 75, 560, 7.2, 0, 0.950991928113082, 5, 15),
  (315, '315S 110kW 6P IE3', 110, '6', 0, 960, 1920, 0, '315S', 2, 1035, 1000, 203.114066461671, 203.114066461671, 0, 3.08093625, 80, 630, 8, 0, 0.953275020582104, 5, 15),
  (316, '71 0.37kW 2P IE2', 0.37, '2', 0, 3480, 6960, 0, '71', 0, 5.4, 250, 0.940149216801928, 0.940149216801928, 0, 0.0007938, 14, 140, 2, 0, 0.692740317637127, 6, 16),
  (317, '80 0.55kW 2P IE2', 0.55, '2', 0, 3480, 6960, 0, '80', 0, 8.1, 250, 1.28962660276383, 1.28962660276383, 0, 0.0015552, 19, 160, 2, 0, 0.750696230489528, 6, 16),
  (318, '80 0.75kW 2P IE2', 0.75, '2', 0, 3480, 6960, 0, '80', 0, 9, 250, 1.65762485262705, 1.65762485262705, 0, 0.001728, 19, 160, 2, 0, 0.796417038757861, 6, 16),
  (319, '90S 1.1kW 2P IE2', 1.1, '2', 0, 3480, 6960, 0, '90S', 0, 12.6, 300, 2.37852402827184, 2.37852402827184, 0, 0.0030618, 24, 180, 2.4, 0, 0.814049232151106, 6, 16),
  (320, '90L 1.5kW 2P IE2', 1.5, '2', 0, 3480, 6960, 0, '90L', 0, 15.3, 300, 3.1905327008529, 3.1905327008529, 0, 0.0037179, 24, 180, 2.4, 0, 0.827548751434369, 6, 16),
  (321, '100L 2.2kW 2P IE2', 2.2, '2', 0, 3480, 6960, 0, '100L', 0, 21.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00648, 28, 200, 2.72, 0, 0.84326260339864, 6, 16),
  (322, '100L 3kW 2P IE2', 3, '2', 0, 3480, 6960, 0, '100L', 0, 24.3, 340, 6.174610243877, 6.174610243877, 0, 0.00729, 28, 200, 2.72, 0, 0.855218790730828, 6, 16),
  (323, '112M 4kW 2P IE2', 4, '2', 0, 3480, 6960, 0, '112M', 0, 30.6, 380, 8.13316413443893, 8.13316413443893, 0, 0.01214055, 28, 230, 3.04, 0, 0.8656971413528, 6, 16),
  (324, '132S 5.5kW 2P IE2', 5.5, '2', 0, 3480, 6960, 0, '132S', 0, 43.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0219024, 38, 260, 3.36, 0, 0.876613989817489, 6, 16),
  (325, '132M 7.5kW 2P IE2', 7.5, '2', 0, 3480, 6960, 0, '132M', 0, 52.2, 420, 14.890800566954, 14.890800566954, 0, 0.0264654, 38, 260, 3.36, 0, 0.886561250058242, 6, 16),
  (326, '160M 11kW 2P IE2', 11, '2', 0, 3480, 6960, 0, '160M', 0, 90, 500, 21.5636178698279, 21.5636178698279, 0, 0.06912, 42, 320, 4, 0, 0.897917812565604, 6, 16),
  (327, '160L 15kW 2P IE2', 15, '2', 0, 3480, 6960, 0, '160L', 0, 108, 500, 29.1307547824333, 29.1307547824333, 0, 0.082944, 42, 320, 4, 0, 0.906369015400016, 6, 16),
  (328, '180M 18.5kW 2P IE2', 18.5, '2', 0, 3480, 6960, 0, '180M', 0, 139.5, 560, 35.7175488341946, 35.7175488341946, 0, 0.135594, 48, 360, 4.48, 0, 0.911707673582228, 6, 16),
  (329, '180L 22kW 2P IE2', 22, '2', 0, 3480, 6960, 0, '180L', 0, 157.5, 560, 42.2809303268279, 42.2809303268279, 0, 0.15309, 48, 360, 4.48, 0, 0.915890754484689, 6, 16),
  (330, '200L 30kW 2P IE2', 30, '2', 0, 3480, 6960, 0, '200L', 0, 207, 630, 57.2200213092982, 57.2200213092982, 0, 0.2484, 55, 400, 5.04, 0, 0.922866259950968, 6, 16),
  (331, '225S 37kW 2P IE2', 37, '2', 0, 3480, 6960, 0, '225S', 0, 261, 710, 70.2405809756611, 70.2405809756611, 0, 0.39639375, 60, 450, 5.68, 0, 0.927212244015089, 6, 16),
  (332, '225M 45kW 2P IE2', 45, '2', 0, 3480, 6960, 0, '225M', 0, 288, 710, 85.0801688100191, 85.0801688100191, 0, 0.4374, 60, 450, 5.68, 0, 0.93100004029038, 6, 16),
  (333, '250M 55kW 2P IE2', 55, '2', 0, 3480, 6960, 0, '250M', 0, 360, 800, 103.584657806022, 103.584657806022, 0, 0.675, 65, 500, 6.4, 0, 0.93461507711574, 6, 16),
  (334, '280S 75kW 2P IE2', 75, '2', 0, 3480, 6960, 0, '280S', 0, 486, 900, 140.491787787833, 140.491787787833, 0, 1.143072, 75, 560, 7.2, 0, 0.939671063545962, 6, 16),
  (335, '280M 90kW 2P IE2', 90, '2', 0, 3480, 6960, 0, '280M', 0, 549, 900, 168.112042427546, 168.112042427546, 0, 1.291248, 75, 560, 7.2, 0, 0.94234344483892, 6, 16),
  (336, '315S 110kW 2P IE2', 110, '2', 0, 3480, 6960, 0, '315S', 0, 810, 1000, 204.886280273579, 204.886280273579, 0, 2.4111675, 80, 630, 8, 0, 0.945029435978946, 6, 16),
  (337, '71 0.37kW 4P IE2', 0.37, '4', 0, 1740, 3480, 0, '71', 1, 6, 250, 0.940149216801928, 0.940149216801928, 0, 0.000882, 14, 140, 2, 0, 0.692740317637127, 6, 17),
  (338, '80 0.55kW 4P IE2', 0.55, '4', 0, 1740, 3480, 0, '80', 1, 9, 250, 1.28962660276383, 1.28962660276383, 0, 0.001728, 19, 160, 2, 0, 0.750696230489528, 6, 17),
  (339, '80 0.75kW 4P IE2', 0.75, '4', 0, 1740, 3480, 0, '80', 1, 10, 250, 1.65762485262705, 1.65762485262705, 0, 0.00192, 19, 160, 2, 0, 0.796417038757861, 6, 17),
  (340, '90S 1.1kW 4P IE2', 1.1, '4', 0, 1740, 3480, 0, '90S', 1, 14, 300, 2.37852402827184, 2.37852402827184, 0, 0.003402, 24, 180, 2.4, 0, 0.814049232151106, 6, 17),
  (341, '90L 1.5kW 4P IE2', 1.5, '4', 0, 1740, 3480, 0, '90L', 1, 17, 300, 3.1905327008529, 3.1905327008529, 0, 0.004131, 24, 180, 2.4, 0, 0.827548751434369, 6, 17),
  (342, '100L 2.2kW 4P IE2', 2.2, '4', 0, 1740, 3480, 0, '100L', 1, 24, 340, 4.59224837212974, 4.59224837212974, 0, 0.0072, 28, 200, 2.72, 0, 0.84326260339864, 6, 17),
  (343, '100L 3kW 4P IE2', 3, '4', 0, 1740, 3480, 0, '100L', 1, 27, 340, 6.174610243877, 6.174610243877, 0, 0.0081, 28, 200, 2.72, 0, 0.855218790730828, 6, 17),
  (344, '112M 4kW 4P IE2', 4, '4', 0, 1740, 3480, 0, '112M', 1, 34, 380, 8.13316413443893, 8.13316413443893, 0, 0.0134895, 28, 230, 3.04, 0, 0.8656971413528, 6, 17),
  (345, '132S 5.5kW 4P IE2', 5.5, '4', 0, 1740, 3480, 0, '132S', 1, 48, 420, 11.0438327551148, 11.0438327551148, 0, 0.024336, 38, 260, 3.36, 0, 0.876613989817489, 6, 17),
  (346, '132M 7.5kW 4P IE2', 7.5, '4', 0, 1740, 3480, 0, '132M', 1, 58, 420, 14.890800566954, 14.890800566954, 0, 0.029406, 38, 260, 3.36, 0, 0.886561250058242, 6, 17),
  (347, '160M 11kW 4P IE2', 11, '4', 0, 1740, 3480, 0, '160M', 1, 100, 500, 21.5636178698279, 21.5636178698279, 0, 0.0768, 42, 320, 4, 0, 0.897917812565604, 6, 17),
  (348, '160L 15kW 4P IE2', 15, '4', 0, 1740, 3480, 0, '160L', 1, 120, 500, 29.1307547824333, 29.1307547824333, 0, 0.09216, 42, 320, 4, 0, 0.906369015400016, 6, 17),
  (349, '180M 18.5kW 4P IE2', 18.5, '4', 0, 1740, 3480, 0, '180M', 1, 155, 560, 35.7175488341946, 35.7175488341946, 0, 0.15066, 48, 360, 4.48, 0, 0.911707673582228, 6, 17),
  (350, '180L 22kW 4P IE2', 22, '4', 0, 1740, 3480, 0, '180L', 1, 175, 560, 42.2809303268279, 42.2809303268279, 0, 0.1701, 48, 360, 4.48, 0, 0.915890754484689, 6, 17),
  (351, '200L 30kW 4P IE2', 30, '4', 0, 1740, 3480, 0, '200L', 1, 230, 630, 57.2200213092982, 57.2200213092982, 0, 0.276, 55, 400, 5.04, 0, 0.922866259950968, 6, 17),
  (352, '225S 37kW 4P IE2', 37, '4', 0, 1740, 3480, 0, '225S', 1, 290, 710, 70.2405809756611, 70.2405809756611, 0, 0.4404375, 60, 450, 5.68, 0, 0.927212244015089, 6, 17),
  (353, '225M 45kW 4P IE2', 45, '4', 0, 1740, 3480, 0, '225M', 1, 320, 710, 85.0801688100191, 85.0801688100191, 0, 0.486, 60, 450, 5.68, 0, 0.93100004029038, 6, 17),
  (354, '250M 55kW 4P IE2', 55, '4', 0, 1740, 3480, 0, '250M', 1, 400, 800, 103.584657806022, 103.584657806022, 0, 0.75, 65, 500, 6.4, 0, 0.93461507711574, 6, 17),
  (355, '280S 75kW 4P IE2', 75, '4', 0, 1740, 3480, 0, '280S', 1, 540, 900, 140.491787787833, 140.491787787833, 0, 1.27008, 75, 560, 7.2, 0, 0.939671063545962, 6, 17),
  (356, '280M 90kW 4P IE2', 90, '4', 0, 1740, 3480, 0, '280M', 1, 610, 900, 168.112042427546, 168.112042427546, 0, 1.43472, 75, 560, 7.2, 0, 0.94234344483892, 6, 17),
  (357, '315S 110kW 4P IE2', 110, '4', 0, 1740, 3480, 0, '315S', 1, 900, 1000, 204.886280273579, 204.886280273579, 0, 2.679075, 80, 630, 8, 0, 0.945029435978946, 6, 17),
  (358, '71 0.37kW 6P IE2', 0.37, '6', 0, 1152, 2304, 0, '71', 2, 6.9, 250, 0.940149216801928, 0.940149216801928, 0, 0.0010143, 14, 140, 2, 0, 0.692740317637127, 6, 18),
  (359, '80 0.55kW 6P IE2', 0.55, '6', 0, 1152, 2304, 0, '80', 2, 10.35, 250, 1.28962660276383, 1.28962660276383, 0, 0.0019872, 19, 160, 2, 0, 0.750696230489528, 6, 18),
  (360, '80 0.75kW 6P IE2', 0.75, '6', 0, 1152, 2304, 0, '80', 2, 11.5, 250, 1.65762485262705, 1.65762485262705, 0, 0.002208, 19, 160, 2, 0, 0.796417038757861, 6, 18),
  (361, '90S 1.1kW 6P IE2', 1.1, '6', 0, 1152, 2304, 0, '90S', 2, 16.1, 300, 2.37852402827184, 2.37852402827184, 0, 0.0039123, 24, 180, 2.4, 0, 0.814049232151106, 6, 18),
  (362, '90L 1.5kW 6P IE2', 1.5, '6', 0, 1152, 2304, 0, '90L', 2, 19.55, 300, 3.1905327008529, 3.1905327008529, 0, 0.00475065, 24, 180, 2.4, 0, 0.827548751434369, 6, 18),
  (363, '100L 2.2kW 6P IE2', 2.2, '6', 0, 1152, 2304, 0, '100L', 2, 27.6, 340, 4.59224837212974, 4.59224837212974, 0, 0.00828, 28, 200, 2.72, 0, 0.84326260339864, 6, 18),
  (364, '100L 3kW 6P IE2', 3, '6', 0, 1152, 2304, 0, '100L', 2, 31.05, 340, 6.174610243877, 6.174610243877, 0, 0.009315, 28, 200, 2.72, 0, 0.855218790730828, 6, 18),
  (365, '112M 4kW 6P IE2', 4, '6', 0, 1152, 2304, 0, '112M', 2, 39.1, 380, 8.13316413443893, 8.13316413443893, 0, 0.015512925, 28, 230, 3.04, 0, 0.8656971413528, 6, 18),
  (366, '132S 5.5kW 6P IE2', 5.5, '6', 0, 1152, 2304, 0, '132S', 2, 55.2, 420, 11.0438327551148, 11.0438327551148, 0, 0.0279864, 38, 260, 3.36, 0, 0.876613989817489, 6, 18),
  (367, '132M 7.5kW 6P IE2', 7.5, '6', 0, 1152, 2304, 0, '132M', 2, 66.7, 420, 14.890800566954, 14.890800566954, 0, 0.0338169, 38, 260, 3.36, 0, 0.886561250058242, 6, 18),
  (368, '160M 11kW 6P IE2', 11, '6', 0, 1152, 2304, 0, '160M', 2, 115, 500, 21.5636178698279, 21.5636178698279, 0, 0.08832, 42, 320, 4, 0, 0.897917812565604, 6, 18),
  (369, '160L 15kW 6P IE2', 15, '6', 0, 1152, 2304, 0, '160L', 2, 138, 500, 29.1307547824333, 29.1307547824333, 0, 0.105984, 42, 320, 4, 0, 0.906369015400016, 6, 18),
  (370, '180M 18.5kW 6P IE2', 18.5, '6', 0, 1152, 2304, 0, '180M', 2, 178.25, 560, 35.7175488341946, 35.7175488341946, 0, 0.173259, 48, 360, 4.48, 0, 0.911707673582228, 6, 18),
  (371, '180L 22kW 6P IE2', 22, '6', 0, 1152, 2304, 0, '180L', 2, 201.25, 560, 42.2809303268279, 42.2809303268279, 0, 0.195615, 48, 360, 4.48, 0, 0.915890754484689, 6, 18),
  (372, '200L 30kW 6P IE2', 30, '6', 0, 1152, 2304, 0, '200L', 2, 264.5, 630, 57.2200213092982, 57.2200213092982, 0, 0.3174, 55, 400, 5.04, 0, 0.922866259950968, 6, 18),
  (373, '225S 37kW 6P IE2', 37, '6', 0, 1152, 2304, 0, '225S', 2, 333.5, 710, 70.2405809756611, 70.2405809756611, 0, 0.506503125, 60, 450, 5.68, 0, 0.927212244015089, 6, 18),
  (374, '225M 45kW 6P IE2', 45, '6', 0, 1152, 2304, 0, '225M', 2, 368, 710, 85.0801688100191, 85.0801688100191, 0, 0.5589, 60, 450, 5.68, 0, 0.93100004029038, 6, 18),
  (375, '250M 55kW 6P IE2', 55, '6', 0, 1152, 2304, 0, '250M', 2, 460, 800, 103.584657806022, 103.584657806022, 0, 0.8625, 65, 500, 6.4, 0, 0.93461507711574, 6, 18),
  (376, '280S 75kW 6P IE2', 75, '6', 0, 1152, 2304, 0, '280S', 2, 621, 900, 140.491787787833, 140.491787787833, 0, 1.460592, 75, 560, 7.2, 0, 0.939671063545962, 6, 18),
  (377, '280M 90kW 6P IE2', 90, '6', 0, 1152, 2304, 0, '280M', 2, 701.5, 900, 168.112042427546, 168.112042427546, 0, 1.649928, 75, 560, 7.2, 0, 0.94234344483892, 6, 18),
  (378, '315S 110kW 6P IE2', 110, '6', 0, 1152, 2304, 0, '315S', 2, 1035, 1000, 204.886280273579, 204.886280273579, 0, 3.08093625, 80, 630, 8, 0, 0.945029435978946, 6, 18),
  (379, '71 0.37kW 2P IE3', 0.37, '2', 0, 3480, 6960, 0, '71', 0, 5.4, 250, 0.881501712947979, 0.881501712947979, 0, 0.0007938, 14, 140, 2, 0, 0.738829269991558, 7, 19),
  (380, '80 0.55kW 2P IE3', 0.55, '2', 0, 3480, 6960, 0, '80', 0, 8.1, 250, 1.22843282273794, 1.22843282273794, 0, 0.0015552, 19, 160, 2, 0, 0.788091795916099, 7, 19),
  (381, '80 0.75kW 2P IE3', 0.75, '2', 0, 3480, 6960, 0, '80', 0, 9, 250, 1.59641274547607, 1.59641274547607, 0, 0.001728, 19, 160, 2, 0, 0.826954482944182, 7, 19),
  (382, '90S 1.1kW 2P IE3', 1.1, '2', 0, 3480, 6960, 0, '90S', 0, 12.6, 300, 2.29972612124163, 2.29972612124163, 0, 0.0030618, 24, 180, 2.4, 0, 0.841941847328441, 7, 19),
  (383, '90L 1.5kW 2P IE3', 1.5, '2', 0, 3480, 6960, 0, '90L', 0, 15.3, 300, 3.09382528061431, 3.09382528061431, 0, 0.0037179, 24, 180, 2.4, 0, 0.853416438719213, 7, 19),
  (384, '100L 2.2kW 2P IE3', 2.2, '2', 0, 3480, 6960, 0, '100L', 0, 21.6, 340, 4.46768688758717, 4.46768688758717, 0, 0.00648, 28, 200, 2.72, 0, 0.866773212888844, 7, 19),
  (385, '100L 3kW 2P IE3', 3, '2', 0, 3480, 6960, 0, '100L', 0, 24.3, 340, 6.02169699257453, 6.02169699257453, 0, 0.00729, 28, 200, 2.72, 0, 0.876935972121204, 7, 19),
  (386, '112M 4kW 2P IE3', 4, '2', 0, 3480, 6960, 0, '112M', 0, 30.6, 380, 7.94820341513461, 7.94820341513461, 0, 0.01214055, 28, 230, 3.04, 0, 0.88584257014988, 7, 19),
  (387, '132S 5.5kW 2P IE3', 5.5, '2', 0, 3480, 6960, 0, '132S', 0, 43.2, 420, 10.8154860113999, 10.8154860113999, 0, 0.0219024, 38, 260, 3.36, 0, 0.895121891344866, 7, 19),
  (388, '132M 7.5kW 2P IE3', 7.5, '2', 0, 3480, 6960, 0, '132M', 0, 52.2, 420, 14.6103827909901, 14.6103827909901, 0, 0.0264654, 38, 260, 3.36, 0, 0.903577062549506, 7, 19),
  (389, '160M 11kW 2P IE3', 11, '2', 0, 3480, 6960, 0, '160M', 0, 90, 500, 21.2020560055572, 21.2020560055572, 0, 0.06912, 42, 320, 4, 0, 0.913230140680764, 7, 19),
  (390, '160L 15kW 2P IE3', 15, '2', 0, 3480, 6960, 0, '160L', 0, 108, 500, 28.6862468353332, 28.6862468353332, 0, 0.082944, 42, 320, 4, 0, 0.920413663090013, 7, 19),
  (391, '180M 18.5kW 2P IE3', 18.5, '2', 0, 3480, 6960, 0, '180M', 0, 139.5, 560, 35.206129791632, 35.206129791632, 0, 0.135594, 48, 360, 4.48, 0, 0.924951522544893, 7, 19),
  (392, '180L 22kW 2P IE3', 22, '2', 0, 3480, 6960, 0, '180L', 0, 157.5, 560, 41.7064247051829, 41.7064247051829, 0, 0.15309, 48, 360, 4.48, 0, 0.928507141311985, 7, 19),
  (393, '200L 30kW 2P IE3', 30, '2', 0, 3480, 6960, 0, '200L', 0, 207, 630, 56.5115309365013, 56.5115309365013, 0, 0.2484, 55, 400, 5.04, 0, 0.934436320958323, 7, 19),
  (394, '225S 37kW 2P IE3', 37, '2', 0, 3480, 6960, 0, '225S', 0, 261, 710, 69.4231059911766, 69.4231059911766, 0, 0.39639375, 60, 450, 5.68, 0, 0.938130407412826, 7, 19),
  (395, '225M 45kW 2P IE3', 45, '2', 0, 3480, 6960, 0, '225M', 0, 288, 710, 84.1447258812882, 84.1447258812882, 0, 0.4374, 60, 450, 5.68, 0, 0.941350034246823, 7, 19),
  (396, '250M 55kW 2P IE3', 55, '2', 0, 3480, 6960, 0, '250M', 0, 360, 800, 102.508941280891, 102.508941280891, 0, 0.675, 65, 500, 6.4, 0, 0.944422815548379, 7, 19),
  (397, '280S 75kW 2P IE3', 75, '2', 0, 3480, 6960, 0, '280S', 0, 486, 900, 139.151711180135, 139.151711180135, 0, 1.143072, 75, 560, 7.2, 0, 0.948720404014067, 7, 19),
  (398, '280M 90kW 2P IE3', 90, '2', 0, 3480, 6960, 0, '280M', 0, 549, 900, 166.583202755894, 166.583202755894, 0, 1.291248, 75, 560, 7.2, 0, 0.950991928113082, 7, 19),
  (399, '315S 110kW 2P IE3', 110, '2', 0, 3480, 6960, 0, '315S', 0, 810, 1000, 203.114066461671, 203.114066461671, 0, 2.4111675, 80, 630, 8, 0, 0.953275020582104, 7, 19),
  (400, '71 0.37kW 4P IE3', 0.37, '4', 0, 1740, 3480, 0, '71', 1, 6, 250, 0.881501712947979, 0.881501712947979, 0, 0.000882, 14, 140, 2, 0, 0.738829269991558, 7, 20),
  (401, '80 0.55kW 4P IE3', 0.55, '4', 0, 1740, 3480, 0, '80', 1, 9, 250, 1.22843282273794, 1.22843282273794, 0, 0.001728, 19, 160, 2, 0, 0.788091795916099, 7, 20),
  (402, '80 0.75kW 4P IE3', 0.75, '4', 0, 1740, 3480, 0, '80', 1, 10, 250, 1.59641274547607, 1.59641274547607, 0, 0.00192, 19, 160, 2, 0, 0.826954482944182, 7, 20),
  (403, '90S 1.1kW 4P IE3', 1.1, '4', 0, 1740, 3480, 0, '90S', 1, 14, 300, 2.29972612124163, 2.29972612124163, 0, 0.003402, 24, 180, 2.4, 0, 0.841941847328441, 7, 20),
  (404, '90L 1.5kW 4P IE3', 1.5, '4', 0, 1740, 3480, 0, '90L', 1, 17, 300, 3.09382528061431, 3.09382528061431, 0, 0.004131, 24, 180, 2.4, 0, 0.853416438719213, 7, 20),
  (405, '100L 2.2kW 4P IE3', 2.2, '4', 0, 1740, 3480, 0, '100L', 1, 24, 340, 4.46768688758717, 4.46768688758717, 0, 0.0072, 28, 200, 2.72, 0, 0.866773212888844, 7, 20),
  (406, '100L 3kW 4P IE3', 3, '4', 0, 1740, 3480, 0, '100L', 1, 27, 340, 6.02169699257453, 6.02169699257453, 0, 0.0081, 28, 200, 2.72, 0, 0.876935972121204, 7, 20),
  (407, '112M 4kW 4P IE3', 4, '4', 0, 1740, 3480, 0, '112M', 1, 34, 380, 7.94820341513461, 7.94820341513461, 0, 0.0134895, 28, 230, 3.04, 0, 0.88584257014988, 7, 20),
  (408, '132S 5.5kW 4P IE3', 5.5, '4', 0, 1740, 3480, 0, '132S', 1, 48, 420, 10.8154860113999, 10.8154860113999, 0, 0.024336, 38, 260, 3.36, 0, 0.895121891344866, 7, 20),
  (409, '132M 7.5kW 4P IE3', 7.5, '4', 0, 1740, 3480, 0, '132M', 1, 58, 420, 14.6103827909901, 14.6103827909901, 0, 0.029406, 38, 260, 3.36, 0, 0.903577062549506, 7, 20),
  (410, '160M 11kW 4P IE3', 11, '4', 0, 1740, 3480, 0, '160M', 1, 100, 500, 21.2020560055572, 21.2020560055572, 0, 0.0768, 42, 320, 4, 0, 0.913230140680764, 7, 20),
  (411, '160L 15kW 4P IE3', 15, '4', 0, 1740, 3480, 0, '160L', 1, 120, 500, 28.6862468353332, 28.6862468353332, 0, 0.09216, 42, 320, 4, 0, 0.920413663090013, 7, 20),
  (412, '180M 18.5kW 4P IE3', 18.5, '4', 0, 1740, 3480, 0, '180M', 1, 155, 560, 35.206129791632, 35.206129791632, 0, 0.15066, 48, 360, 4.48, 0, 0.924951522544893, 7, 20),
  (413, '180L 22kW 4P IE3', 22, '4', 0, 1740, 3480, 0, '180L', 1, 175, 560, 41.7064247051829, 41.7064247051829, 0, 0.1701, 48, 360, 4.48, 0, 0.928507141311985, 7, 20),
  (414, '200L 30kW 4P IE3', 30, '4', 0, 1740, 3480, 0, '200L', 1, 230, 630, 56.5115309365013, 56.5115309365013, 0, 0.276, 55, 400, 5.04, 0, 0.934436320958323, 7, 20),
  (415, '225S 37kW 4P IE3', 37, '4', 0, 1740, 3480, 0, '225S', 1, 290, 710, 69.4231059911766, 69.4231059911766, 0, 0.4404375, 60, 450, 5.68, 0, 0.938130407412826, 7, 20),
  (416, '225M 45kW 4P IE3', 45, '4', 0, 1740, 3480, 0, '225M', 1, 320, 710, 84.1447258812882, 84.1447258812882, 0, 0.486, 60, 450, 5.68, 0, 0.941350034246823, 7, 20),
  (417, '250M 55kW 4P IE3', 55, '4', 0, 1740, 3480, 0, '250M', 1, 400, 800, 102.508941280891, 102.508941280891, 0, 0.75, 65, 500, 6.4, 0, 0.944422815548379, 7, 20),
  (418, '280S 75kW 4P IE3', 75, '4', 0, 1740, 3480, 0, '280S', 1, 540, 900, 139.151711180135, 139.151711180135, 0, 1.27008, 75, 560, 7.2, 0, 0.948720404014067, 7, 20),
  (419, '280M 90kW 4P IE3', 90, '4', 0, 1740, 3480, 0, '280M', 1, 610, 900, 166.583202755894, 166.583202755894, 0, 1.43472, 75, 560, 7.2, 0, 0.950991928113082, 7, 20),
  (420, '315S 110kW 4P IE3', 110, '4', 0, 1740, 3480, 0, '315S', 1, 900, 1000, 203.114066461671, 203.114066461671, 0, 2.679075, 80, 630, 8, 0, 0.953275020582104, 7, 20),
  (421, '71 0.37kW 6P IE3', 0.37, '6', 0, 1152, 2304, 0, '71', 2, 6.9, 250, 0.881501712947979, 0.881501712947979, 0, 0.0010143, 14, 140, 2, 0, 0.738829269991558, 7, 21),
  (422, '80 0.55kW 6P IE3', 0.55, '6', 0, 1152, 2304, 0, '80', 2, 10.35, 250, 1.22843282273794, 1.22843282273794, 0, 0.0019872, 19, 160, 2, 0, 0.788091795916099, 7, 21),
  (423, '80 0.75kW 6P IE3', 0.75, '6', 0, 1152, 2304, 0, '80', 2, 11.5, 250, 1.59641274547607, 1.59641274547607, 0, 0.002208, 19, 160, 2, 0, 0.826954482944182, 7, 21),
  (424, '90S 1.1kW 6P IE3', 1.1, '6', 0, 1152, 2304, 0, '90S', 2, 16.1, 300, 2.29972612124163, 2.29972612124163, 0, 0.0039123, 24, 180, 2.4, 0, 0.841941847328441, 7, 21),
  (425, '90L 1.5kW 6P IE3', 1.5, '6', 0, 1152, 2304, 0, '90L', 2, 19.55, 300, 3.09382528061431, 3.09382528061431, 0, 0.00475065, 24, 180, 2.4, 0, 0.853416438719213, 7, 21),
  (426, '100L 2.2kW 6P IE3', 2.2, '6', 0, 1152, 2304, 0, '100L', 2, 27.6, 340, 4.46768688758717, 4.46768688758717, 0, 0.00828, 28, 200, 2.72, 0, 0.866773212888844, 7, 21),
  (427, '100L 3kW 6P IE3', 3, '6', 0, 1152, 2304, 0, '100L', 2, 31.05, 340, 6.02169699257453, 6.02169699257453, 0, 0.009315, 28, 200, 2.72, 0, 0.876935972121204, 7, 21),
  (428, '112M 4kW 6P IE3', 4, '6', 0, 1152, 2304, 0, '112M', 2, 39.1, 380, 7.94820341513461, 7.94820341513461, 0, 0.015512925, 28, 230, 3.04, 0, 0.88584257014988, 7, 21),
  (429, '132S 5.5kW 6P IE3', 5.5, '6', 0, 1152, 2304, 0, '132S', 2, 55.2, 420, 10.8154860113999, 10.8154860113999, 0, 0.0279864, 38, 260, 3.36, 0, 0.895121891344866, 7, 21),
  (430, '132M 7.5kW 6P IE3', 7.5, '6', 0, 1152, 2304, 0, '132M', 2, 66.7, 420, 14.6103827909901, 14.6103827909901, 0, 0.0338169, 38, 260, 3.36, 0, 0.903577062549506, 7, 21),
  (431, '160M 11kW 6P IE3', 11, '6', 0, 1152, 2304, 0, '160M', 2, 115, 500, 21.2020560055572, 21.2020560055572, 0, 0.08832, 42, 320, 4, 0, 0.913230140680764, 7, 21),
  (432, '160L 15kW 6P IE3', 15, '6', 0, 1152, 2304, 0, '160L', 2, 138, 500, 28.6862468353332, 28.6862468353332, 0, 0.105984, 42, 320, 4, 0, 0.920413663090013, 7, 21),
  (433, '180M 18.5kW 6P IE3', 18.5, '6', 0, 1152, 2304, 0, '180M', 2, 178.25, 560, 35.206129791632, 35.206129791632, 0, 0.173259, 48, 360, 4.48, 0, 0.924951522544893, 7, 21),
  (434, '180L 22kW 6P IE3', 22, '6', 0, 1152, 2304, 0, '180L', 2, 201.25, 560, 41.7064247051829, 41.7064247051829, 0, 0.195615, 48, 360, 4.48, 0, 0.928507141311985, 7, 21),
  (435, '200L 30kW 6P IE3', 30, '6', 0, 1152, 2304, 0, '200L', 2, 264.5, 630, 56.5115309365013, 56.5115309365013, 0, 0.3174, 55, 400, 5.04, 0, 0.934436320958323, 7, 21),
  (436, '225S 37kW 6P IE3', 37, '6', 0, 1152, 2304, 0, '225S', 2, 333.5, 710, 69.4231059911766, 69.4231059911766, 0, 0.506503125, 60, 450, 5.68, 0, 0.938130407412826, 7, 21),
  (437, '225M 45kW 6P IE3', 45, '6', 0, 1152, 2304, 0, '225M', 2, 368, 710, 84.1447258812882, 84.1447258812882, 0, 0.5589, 60, 450, 5.68, 0, 0.941350034246823, 7, 21),
  (438, '250M 55kW 6P IE3', 55, '6', 0, 1152, 2304, 0, '250M', 2, 460, 800, 102.508941280891, 102.508941280891, 0, 0.8625, 65, 500, 6.4, 0, 0.944422815548379, 7, 21),
  (439, '280S 75kW 6P IE3', 75, '6', 0, 1152, 2304, 0, '280S', 2, 621, 900, 139.151711180135, 139.151711180135, 0, 1.460592, 75, 560, 7.2, 0, 0.948720404014067, 7, 21),
  (440, '280M 90kW 6P IE3', 90, '6', 0, 1152, 2304, 0, '280M', 2, 701.5, 900, 166.583202755894, 166.583202755894, 0, 1.649928, 75, 560, 7.2, 0, 0.950991928113082, 7, 21),
  (441, '315S 110kW 6P IE3', 110, '6', 0, 1152, 2304, 0, '315S', 2, 1035, 1000, 203.114066461671, 203.114066461671, 0, 3.08093625, 80, 630, 8, 0, 0.953275020582104, 7, 21);

-- The fan section's options (type 21): fan type, arrangement, motor make, flexible
-- connection, coating, drive, inverter, disconnecting switch, power box, spare motor.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (51, 146, -1, 93220, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (51, 561, 0, 93230, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (51, 855, 0, 132700, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (52, 150, 0, 136350, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (54, 152, -1, 966001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (54, 153, 0, 966002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (54, 516, 0, 966003, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (54, 517, 0, 966004, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (54, 172, 0, 966005, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (56, 158, -1, 966013, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (56, 157, 0, 133780, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (58, 162, -1, 102990, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (58, 161, 0, 102980, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (58, 715, 0, 130675, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (124, 321, -1, 966006, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (124, 322, 0, 12800, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (174, 520, -1, 966007, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (174, 521, 0, 966008, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (174, 522, 0, 966009, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (175, 523, -1, 966010, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (175, 524, 0, 12964, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (175, 895, 0, 12965, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (252, 749, -1, 966011, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (252, 748, 0, 18140, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (252, 896, 0, 18160, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (278, 879, -1, 966012, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (278, 880, 0, 132920, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (51, 21, 0, 0, 0, '', 2),
  (52, 21, 0, 0, 0, '', 3),
  (54, 21, 0, 0, 0, '', 4),
  (56, 21, 0, 0, 0, '', 5),
  (58, 21, 0, 0, 0, '', 6),
  (124, 21, 0, 0, 0, '', 7),
  (174, 21, 0, 0, 0, '', 8),
  (175, 21, 0, 0, 0, '', 9),
  (252, 21, 0, 0, 0, '', 10),
  (278, 21, 0, 0, 0, '', 11);

-- The new-unit wizard lists a series' sizes whose WBATT (the largest air
-- flow of the size, m³/h) exceeds the flow asked for. The sizes of the
-- compact execution (SERIE 2, four-character code prefix, one " FC" size
-- option) and of the outdoor execution (SERIE 3) are the five sizes again,
-- under real machine ids 201-205 and 301-305 with the same per-size data.
UPDATE MACCHINE SET WBATT = 5000 WHERE IDMACCHINAREALE = 101;
UPDATE MACCHINE SET WBATT = 8000 WHERE IDMACCHINAREALE = 102;
UPDATE MACCHINE SET WBATT = 12000 WHERE IDMACCHINAREALE = 103;
UPDATE MACCHINE SET WBATT = 18000 WHERE IDMACCHINAREALE = 104;
UPDATE MACCHINE SET WBATT = 26000 WHERE IDMACCHINAREALE = 105;
INSERT INTO MACCHINE (IDMACCHINAREALE, IDMACCHINA, SIGLA, ALTEZZA, BASE, VALORE6, VALORE7, ALT1, BASE1, DEDUZIONEBASE1,
  SERIE, WBATT, NUMEROMACCHINA, DESCR, VALORE15, VALORE16, TEMPOIMBALLO, VALORE18, WCZOLVA0, VALORE20, VALORE21, VALORE22, SIGLAALT)
VALUES
  (201, 1, 'CMP ZV 10', 740, 880, 0, 0, 600, 750, 0, 2, 5000, 1, 'Compact size 10', 0, 0, 30, 0, 0, 0, 0, 0, 'CMP A10'),
  (202, 2, 'CMP ZV 20', 890, 1170, 0, 0, 750, 1050, 0, 2, 8000, 2, 'Compact size 20', 0, 0, 35, 0, 0, 0, 0, 0, 'CMP A20'),
  (203, 3, 'CMP ZV 30', 1040, 1480, 0, 0, 900, 1350, 0, 2, 12000, 3, 'Compact size 30', 0, 0, 40, 0, 0, 0, 0, 0, 'CMP A30'),
  (204, 4, 'CMP ZV 40', 1340, 1770, 0, 0, 1200, 1650, 0, 2, 18000, 4, 'Compact size 40', 0, 0, 45, 0, 0, 0, 0, 0, 'CMP A40'),
  (205, 5, 'CMP ZV 50 FC', 1640, 2070, 0, 0, 1500, 1950, 0, 2, 26000, 5, 'Compact size 50, size option', 0, 0, 50, 0, 0, 0, 0, 0, 'CMP A50 LW'),
  (301, 1, 'ZVE 10', 740, 880, 0, 0, 600, 750, 0, 3, 5000, 1, 'Outdoor size 10', 0, 0, 30, 0, 0, 0, 0, 0, 'E10'),
  (302, 2, 'ZVE 20', 890, 1170, 0, 0, 750, 1050, 0, 3, 8000, 2, 'Outdoor size 20', 0, 0, 35, 0, 0, 0, 0, 0, 'E20'),
  (303, 3, 'ZVE 30', 1040, 1480, 0, 0, 900, 1350, 0, 3, 12000, 3, 'Outdoor size 30', 0, 0, 40, 0, 0, 0, 0, 0, 'E30'),
  (304, 4, 'ZVE 40', 1340, 1770, 0, 0, 1200, 1650, 0, 3, 18000, 4, 'Outdoor size 40', 0, 0, 45, 0, 0, 0, 0, 0, 'E40'),
  (305, 5, 'ZVE 50', 1640, 2070, 0, 0, 1500, 1950, 0, 3, 26000, 5, 'Outdoor size 50', 0, 0, 50, 0, 0, 0, 0, 0, 'E50');
-- The fan section reads its fan limits from the row of its size and series
-- whose WBATT is the unit's (0 once a size is applied).
INSERT INTO MACCHINE (IDMACCHINAREALE, IDMACCHINA, SIGLA, ALTEZZA, BASE, VALORE6, VALORE7, ALT1, BASE1, DEDUZIONEBASE1,
  SERIE, WBATT, NUMEROMACCHINA, DESCR, VALORE15, VALORE16, TEMPOIMBALLO, VALORE18, WCZOLVA0, VALORE20, VALORE21, VALORE22, SIGLAALT)
SELECT IDMACCHINAREALE + 1000, IDMACCHINA, SIGLA, ALTEZZA, BASE, VALORE6, VALORE7, ALT1, BASE1, DEDUZIONEBASE1,
  SERIE, 0, NUMEROMACCHINA, DESCR, VALORE15, VALORE16, TEMPOIMBALLO, VALORE18, WCZOLVA0, VALORE20, VALORE21, VALORE22, SIGLAALT
FROM MACCHINE WHERE IDMACCHINAREALE BETWEEN 101 AND 305;
CREATE TEMP TABLE size_copy AS SELECT * FROM [CAMERE_MISCELA] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [CAMERE_MISCELA] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [CAMERE_MISCELA] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [LUNGHEZZA_SEZIONI] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [LUNGHEZZA_SEZIONI] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [LUNGHEZZA_SEZIONI] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [PESI SERRANDE] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI SERRANDE] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI SERRANDE] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [SEZIONI_FILTRANTI] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SEZIONI_FILTRANTI] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SEZIONI_FILTRANTI] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [PESI FILTRI] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI FILTRI] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI FILTRI] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [PESI sezione baTTERIE] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI sezione baTTERIE] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI sezione baTTERIE] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [ORE LAVORAZIONE] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [ORE LAVORAZIONE] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [ORE LAVORAZIONE] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [SERRANDE_RECUPERATORI] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SERRANDE_RECUPERATORI] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SERRANDE_RECUPERATORI] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [RECUPERATORI_FILTRI] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [RECUPERATORI_FILTRI] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [RECUPERATORI_FILTRI] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [PESI PLENUM] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI PLENUM] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI PLENUM] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [SILENZIATORE] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SILENZIATORE] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SILENZIATORE] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [PESI SILENZIATORI] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI SILENZIATORI] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI SILENZIATORI] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [SEZIONI_UMIDIFICAZIONE] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SEZIONI_UMIDIFICAZIONE] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [SEZIONI_UMIDIFICAZIONE] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [POMPA] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [POMPA] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [POMPA] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [PESI UMIDIFICAZIONI] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI UMIDIFICAZIONI] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI UMIDIFICAZIONI] SELECT * FROM size_copy;
DROP TABLE size_copy;
CREATE TEMP TABLE size_copy AS SELECT * FROM [PESI SEZIONE VENTILANTE] WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI SEZIONE VENTILANTE] SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO [PESI SEZIONE VENTILANTE] SELECT * FROM size_copy;
DROP TABLE size_copy;

-- Design climates: a place with two stations, and one whose name holds an
-- apostrophe.
INSERT INTO ASHRAE2017 (ID, COUNTRY, PLACE, TDRYS, TWES, TDWPS, TDRYW, ELEVATION, LATITUDE, LONGITUDE)
VALUES (5, 'Torino Caselle', 'Torino', 31.9, 22.6, 21.1, -6.4, 287, 45.22, 7.65),
       (6, 'Torino Bric della Croce', 'Torino', 29.8, 21.0, 19.6, -7.9, 710, 45.03, 7.73),
       (7, 'Abidjan Port Bouet', 'Cote d''Ivoire', 33.0, 27.1, 26.0, 20.1, 8, 5.25, -3.93);
INSERT INTO AGENZIE (IDAGENZIA, DESCR) VALUES
  (1, 'Sede'),
  (2, 'Agenzia Nord');
-- The rotary heat recovery (23) and its dampers (27 outdoor air and exhaust,
-- 30 recirculation): the options the selection and the damper rules read.
-- The damper grids keep 172 (120) in row 2 and 226 in row 3.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (184, 575, -1, 963001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (184, 576, 0, 963002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (184, 577, 0, 963003, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (184, 967, 0, 963004, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (184, 968, 0, 963005, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (184, 742, 0, 963006, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (188, 586, -1, 963007, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (188, 585, 0, 963008, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (196, 567, -1, 963009, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (196, 568, 0, 963010, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (196, 569, 0, 963011, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (196, 973, 0, 963012, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (196, 974, 0, 963013, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (197, 570, -1, 963014, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (197, 571, 0, 963015, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (198, 572, -1, 963016, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (198, 573, 0, 963017, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (257, 801, -1, 963018, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (257, 800, 0, 963019, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (333, 1062, -1, 963020, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (333, 1063, 0, 963021, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (227, 682, -1, 963022, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (227, 683, 0, 963023, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (227, 743, 0, 963024, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (172, 498, -1, 963025, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (172, 499, 0, 963026, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (226, 680, -1, 963027, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (226, 681, 0, 963028, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (157, 494, -1, 963029, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (157, 406, 0, 963030, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (262, 827, -1, 963031, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (262, 826, 0, 963032, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (90, 241, -1, 963033, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (90, 240, 0, 963034, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (91, 243, -1, 963035, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (91, 242, 0, 963036, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (92, 245, -1, 963037, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (92, 244, 0, 963038, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (93, 247, -1, 963039, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (93, 246, 0, 963040, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (94, 253, -1, 963041, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (94, 254, 0, 963042, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (121, 316, -1, 963043, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (121, 315, 0, 963044, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (121, 679, 0, 963045, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (120, 507, -1, 963046, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (120, 313, 0, 963047, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (158, 504, -1, 963048, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (158, 408, 0, 963049, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (263, 829, -1, 963050, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (263, 828, 0, 963051, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (184, 23, 0, 0, 0, '', 1),
  (188, 23, 0, 0, 0, '', 2),
  (196, 23, 0, 0, 0, '', 3),
  (197, 23, 0, 0, 0, '', 4),
  (198, 23, 0, 0, 0, '', 5),
  (257, 23, 0, 0, 0, '', 6),
  (333, 23, 0, 0, 0, '', 7),
  (227, 27, 0, 0, 0, '', 1),
  (172, 27, 0, 0, 0, '', 2),
  (226, 27, 0, 0, 0, '', 3),
  (157, 27, 0, 0, 0, '', 4),
  (262, 27, 0, 0, 0, '', 5),
  (90, 27, 0, 0, 0, '', 6),
  (91, 27, 0, 0, 0, '', 7),
  (92, 27, 0, 0, 0, '', 8),
  (93, 27, 0, 0, 0, '', 9),
  (94, 27, 0, 0, 0, '', 10),
  (121, 30, 0, 0, 0, '', 1),
  (120, 30, 0, 0, 0, '', 2),
  (158, 30, 0, 0, 0, '', 3),
  (263, 30, 0, 0, 0, '', 4);
-- Options of the junction (25), inspection (26), fan (21) and plenum (16)
-- sections: lists, check boxes (tipo 1), a row and a value shown by formula,
-- and the porthole that unlocks the lamp (Abilita) or locks it again (Disabilita).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (601, 6011, -1, 965001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (601, 6012, 0, 965002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (601, 6013, 0, 965003, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (602, 6021, -1, 965004, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (602, 6022, 0, 965005, 1, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (603, 6031, -1, 965006, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (603, 6032, 0, 965007, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (604, 6041, -1, 965008, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (604, 6042, 0, 965009, 1, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (605, 6051, -1, 965010, 0, '', 1, '', '606;', '', '', 0, 0, 0, '', '1', 0),
  (605, 6052, 0, 965011, 0, '', 2, '606;', '', '', '', 0, 0, 0, '', '0', 0),
  (606, 6061, -1, 965012, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (606, 6062, 0, 965013, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (607, 6071, -1, 965014, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (607, 6072, 0, 965015, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (607, 6073, 0, 965016, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (608, 6081, -1, 965017, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (608, 6082, 0, 965018, 1, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (609, 6091, -1, 965019, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (609, 6092, 0, 965020, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (609, 6093, 0, 965021, 0, '', 3, '', '', '', '', 0, 0, 0, '=@IDMAC@>1', '0', 0),
  (610, 6101, -1, 965022, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (610, 6102, 0, 965023, 1, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (601, 25, 0, 0, 0, '', 1),
  (602, 25, 0, 1, 0, '', 2),
  (603, 26, 0, 0, 0, '', 4),
  (604, 26, 0, 1, 0, '=@IDMAC@>2', 5),
  (605, 26, 0, 0, 0, '', 6),
  (606, 26, 0, 0, 1, '', 7),
  (607, 21, 0, 0, 0, '', 12),
  (608, 21, 0, 1, 0, '', 13),
  (609, 16, 0, 0, 0, '', 5),
  (610, 16, 0, 1, 0, '', 6);
-- The India size 250 (real machine 40): the face of ZV 40, in a series of its own that the demo
-- editions' wizard does not list (an India project is set by the nation of the price settings).
INSERT INTO MACCHINE (IDMACCHINAREALE, IDMACCHINA, SIGLA, ALTEZZA, BASE, VALORE6, VALORE7, ALT1, BASE1, DEDUZIONEBASE1,
  SERIE, WBATT, NUMEROMACCHINA, DESCR, VALORE15, VALORE16, TEMPOIMBALLO, VALORE18, WCZOLVA0, VALORE20, VALORE21, VALORE22, SIGLAALT)
VALUES (40, 4, 'ZV 250', 1340, 1770, 0, 0, 1200, 1650, 0, 9, 18000, 4, 'India size 250', 0, 0, 45, 0, 0, 0, 0, 0, 'IN250');
-- The India catalogue coils of size 250 (real machine 40): cooling 4, 6 and 8 rows, heating 1 and 2 rows,
-- 10 and 12 fins per inch, both hands; each row prices its own designation.
INSERT INTO [SEZIONE BATTERIA] (ID, IDMACCHINA, SECTTYPE, GEOMETRIA, MATTUBI, MATALETTA, PASSOALETTE, RANGHI, CIRCUITI,
  MATCOLLETTORI, ALTEZZA, BASE, SIGLA, PREZZO, PESO, TUBISALTATI, HEADERDIAM, NCOLL, COLLIN, TUBI, SPESSORE, HAND, TIPOTEL, QUOTAD)
VALUES
  (1, 40, 3, 0, 1, 0, 10, 4, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-4-40T-1650-10-40-RH', 1940, 96, 0, 54, 2, '2"', 40, 150, 'RH', 11, 120),
  (2, 40, 3, 0, 1, 0, 10, 6, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-6-40T-1650-10-40-RH', 2460, 124, 0, 54, 2, '2"', 40, 205, 'RH', 11, 120),
  (3, 40, 3, 0, 1, 0, 10, 8, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-8-40T-1650-10-40-RH', 2980, 152, 0, 54, 2, '2"', 40, 260, 'RH', 11, 120),
  (4, 40, 3, 0, 1, 0, 12, 4, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-4-40T-1650-12-40-RH', 2020, 96, 0, 54, 2, '2"', 40, 150, 'RH', 11, 120),
  (5, 40, 3, 0, 1, 0, 12, 6, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-6-40T-1650-12-40-RH', 2540, 124, 0, 54, 2, '2"', 40, 205, 'RH', 11, 120),
  (6, 40, 3, 0, 1, 0, 12, 8, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-8-40T-1650-12-40-RH', 3060, 152, 0, 54, 2, '2"', 40, 260, 'RH', 11, 120),
  (7, 40, 3, 0, 1, 0, 10, 4, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-4-40T-1650-10-40-LH', 1940, 96, 0, 54, 2, '2"', 40, 150, 'LH', 11, 120),
  (8, 40, 3, 0, 1, 0, 10, 6, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-6-40T-1650-10-40-LH', 2460, 124, 0, 54, 2, '2"', 40, 205, 'LH', 11, 120),
  (9, 40, 3, 0, 1, 0, 10, 8, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-8-40T-1650-10-40-LH', 2980, 152, 0, 54, 2, '2"', 40, 260, 'LH', 11, 120),
  (10, 40, 3, 0, 1, 0, 12, 4, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-4-40T-1650-12-40-LH', 2020, 96, 0, 54, 2, '2"', 40, 150, 'LH', 11, 120),
  (11, 40, 3, 0, 1, 0, 12, 6, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-6-40T-1650-12-40-LH', 2540, 124, 0, 54, 2, '2"', 40, 205, 'LH', 11, 120),
  (12, 40, 3, 0, 1, 0, 12, 8, 40, 0, 1200, 1650, 'CW-1/2-CU14-AL-GI-8-40T-1650-12-40-LH', 3060, 152, 0, 54, 2, '2"', 40, 260, 'LH', 11, 120),
  (13, 40, 4, 0, 1, 0, 10, 1, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-1-40T-1650-10-40-RH', 1160, 54, 0, 54, 2, '2"', 40, 67, 'RH', 11, 120),
  (14, 40, 4, 0, 1, 0, 10, 2, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-2-40T-1650-10-40-RH', 1420, 68, 0, 54, 2, '2"', 40, 95, 'RH', 11, 120),
  (15, 40, 4, 0, 1, 0, 12, 1, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-1-40T-1650-12-40-RH', 1240, 54, 0, 54, 2, '2"', 40, 67, 'RH', 11, 120),
  (16, 40, 4, 0, 1, 0, 12, 2, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-2-40T-1650-12-40-RH', 1500, 68, 0, 54, 2, '2"', 40, 95, 'RH', 11, 120),
  (17, 40, 4, 0, 1, 0, 10, 1, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-1-40T-1650-10-40-LH', 1160, 54, 0, 54, 2, '2"', 40, 67, 'LH', 11, 120),
  (18, 40, 4, 0, 1, 0, 10, 2, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-2-40T-1650-10-40-LH', 1420, 68, 0, 54, 2, '2"', 40, 95, 'LH', 11, 120),
  (19, 40, 4, 0, 1, 0, 12, 1, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-1-40T-1650-12-40-LH', 1240, 54, 0, 54, 2, '2"', 40, 67, 'LH', 11, 120),
  (20, 40, 4, 0, 1, 0, 12, 2, 40, 0, 1200, 1650, 'HW-1/2-CU14-AL-GI-2-40T-1650-12-40-LH', 1500, 68, 0, 54, 2, '2"', 40, 95, 'LH', 11, 120);

-- The controls holder's accessories (listed under its type code 200, apart from the multizone's 15): supply probe, fan control, filter pressure switch,
-- run-around pump control and water-valve actuator.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (318, 1030, -1, 974001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (318, 1031, 0, 974002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (321, 1035, -1, 974003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (321, 1036, 0, 974004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (322, 1037, -1, 974005, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (322, 1038, 0, 974006, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (324, 1041, -1, 974007, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (324, 1042, 0, 974008, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (326, 1046, -1, 974009, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (326, 1047, 0, 974010, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  -- The custom section's drain pan (section id 3 lists the custom section's options).
  (304, 957, -1, 974011, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (304, 958, 0, 974012, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES (318, 200, 0, 0, 0, '', 1), (321, 200, 0, 0, 0, '', 2), (322, 200, 0, 0, 0, '', 3), (324, 200, 0, 0, 0, '', 4),
       (326, 200, 0, 0, 0, '', 5), (304, 35, 0, 0, 0, '', 1);

-- A cell filter's controls: the filter pressure switch always and locked, the supply probe free and set.
INSERT INTO [ACCESSORI_PER_SEZIONE_REGOLAZIONE] (IDREG_ACCOPT, IDSEZIONE, VALACCESSORIO, SETACCESSORIO, ORDERACC, ENABLEACC, CONDACC, DESCR)
VALUES (1, 10, 322, 1038, 1, -1, '', 'Filter pressure switch'),
       (2, 10, 318, 1031, 2, 0, '', 'Supply air probe'),
       (3, 10, 321, 1036, 3, 0, '=0', 'Never: its condition is 0'),
       (4, 10, -1, 1030, 4, 0, '', 'No accessory: skipped'),
       (5, 11, 322, 1038, 1, -1, '', 'Filter pressure switch');

-- Kinds that offer the custom length; the custom section, the module accessories and the holders.
UPDATE [SEZIONI] SET IDSEZLENCUSTADVOPTION = 0 WHERE IDSEZIONE IN (10, 11, 20);
INSERT INTO [SEZIONI] (IDSEZIONE, DESCR, IDDESCR, NOMEBASE, VALORE9, VALORE10, VALORE11, IDSEZLENCUSTADVOPTION)
VALUES (35, 'Custom section', 10445, 'custom', 0, 0, 0, -1);
-- The largest housed and plug fan of each size (the fan selection's size test).
UPDATE MACCHINE SET IdVentilatore = 400, VentilatoreMaxPEAF = 355 WHERE IDMACCHINA = 1;
UPDATE MACCHINE SET IdVentilatore = 500, VentilatoreMaxPEAF = 450 WHERE IDMACCHINA = 2;
UPDATE MACCHINE SET IdVentilatore = 630, VentilatoreMaxPEAF = 560 WHERE IDMACCHINA = 3;
UPDATE MACCHINE SET IdVentilatore = 800, VentilatoreMaxPEAF = 710 WHERE IDMACCHINA = 4;
UPDATE MACCHINE SET IdVentilatore = 1000, VentilatoreMaxPEAF = 900 WHERE IDMACCHINA = 5;

-- The ebm-papst stand-in's products (suppliers/ebmpapst/EbmCatalogue.h) and the plug
-- fans admitted for it: all but 300280.
INSERT INTO [VENTILATORI EBM] (IDEBM, CODE, MODELLO, DESCR, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11,
  VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, VALORE18, VALORE19, VALORE20, VALORE21)
VALUES
  (971100, '300250', 'K3G250-AB', 'K3G250 EC plug fan', 400, 200, 400, 400, 0, 15.88, 'IE4', 'EC', 2.2, 0, 400, 100, 60, 50, 600, 'K3G250-AB-V', 200),
  (971101, '300280', 'K3G280-AB', 'K3G280 EC plug fan', 448, 224, 448, 448, 0, 17.62, 'IE4', 'EC', 3, 0, 448, 112, 60, 56, 672, 'K3G280-AB-V', 224),
  (971102, '300315', 'K3G315-AB', 'K3G315 EC plug fan', 504, 252, 504, 504, 0, 19.91, 'IE4', 'EC', 4, 0, 504, 126, 60, 63, 756, 'K3G315-AB-V', 252),
  (971103, '300355', 'K3G355-AB', 'K3G355 EC plug fan', 568, 284, 568, 568, 0, 22.86, 'IE4', 'EC', 5.5, 0, 568, 142, 60, 71, 852, 'K3G355-AB-V', 284),
  (971104, '300400', 'K3G400-AB', 'K3G400 EC plug fan', 640, 320, 640, 640, 0, 26.60, 'IE4', 'EC', 5.5, 0, 640, 160, 60, 80, 960, 'K3G400-AB-V', 320),
  (971105, '300450', 'K3G450-AB', 'K3G450 EC plug fan', 720, 360, 720, 720, 0, 31.28, 'IE4', 'EC', 7.5, 0, 720, 180, 60, 90, 1080, 'K3G450-AB-V', 360),
  (971106, '300500', 'K3G500-AB', 'K3G500 EC plug fan', 800, 400, 800, 800, 0, 36.50, 'IE4', 'EC', 11, 0, 800, 200, 60, 100, 1200, 'K3G500-AB-V', 400),
  (971107, '300560', 'K3G560-AB', 'K3G560 EC plug fan', 896, 448, 896, 896, 0, 43.50, 'IE4', 'EC', 11, 0, 896, 224, 60, 112, 1344, 'K3G560-AB-V', 448),
  (971108, '300999', 'K3GA630-AC', 'K3GA63 EC plug fan', 1008, 504, 1008, 1008, 0, 52.66, 'IE4', 'EC', 15, 0, 1008, 252, 60, 126, 1512, 'K3GA630-AC-V', 504);
INSERT INTO [ESCLUDI VENTILATORI] (IDESCLUSO, DITTA, SERIE, CODVENTINGRIGLIA, DESCR, OPZSPECIALE)
VALUES
  (971100, 3, 2, '300250', 'K3G250', 0),
  (971101, 3, 2, '300315', 'K3G315', 0),
  (971102, 3, 2, '300355', 'K3G355', 0),
  (971103, 3, 2, '300400', 'K3G400', 0),
  (971104, 3, 2, '300450', 'K3G450', 0),
  (971105, 3, 2, '300500', 'K3G500', 0),
  (971106, 3, 2, '300560', 'K3G560', 0),
  (971107, 3, 2, '300999', 'K3GA63', 0);
-- Electric heater weights of the demo sizes (kg): a casing share by size,
-- 3 kg more for each 5 K of rise, stainless elements 15 % heavier.
WITH RECURSIVE size(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM size WHERE n < 5),
  series(base) AS (VALUES (100), (200), (300))
INSERT INTO [PESI BATTERIE ELETTRICHE] (IDMACCHINA, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8, VALORE9,
  VALORE10, VALORE11, VALORE12, VALORE13)
SELECT base + n, 20 + 6 * n, 23 + 6 * n, 26 + 6 * n, 29 + 6 * n, 32 + 6 * n, 35 + 6 * n,
  1.15 * (20 + 6 * n), 1.15 * (23 + 6 * n), 1.15 * (26 + 6 * n), 1.15 * (29 + 6 * n), 1.15 * (32 + 6 * n), 1.15 * (35 + 6 * n)
FROM size, series;
-- The plate heat recovery (22): the space of each demo size, its options and
-- the three sizes of every series.
INSERT INTO RECUPERATORE_STATICO (IDMacchina, LIM1, LIM2, LARGHEZZA, ALTEZZA, LIM5, LIM6, PESOBASE, LUNGHEZZAMAX,
  LARGHEZZAMIN, LARGHEZZADIAG, ALTEZZADIAG) VALUES
  (101, 0, 0, 770, 950, 0, 0, 40, 2800, 1000, 740, 900),
  (102, 0, 0, 1070, 1200, 0, 0, 55, 3000, 1000, 1040, 1150),
  (103, 0, 0, 1370, 1400, 0, 0, 70, 3000, 1000, 1340, 1350),
  (104, 0, 0, 1670, 1800, 0, 0, 90, 3200, 1000, 1640, 1750),
  (105, 0, 0, 1970, 2200, 0, 0, 110, 3400, 1000, 1940, 2150);
CREATE TEMP TABLE size_copy AS SELECT * FROM RECUPERATORE_STATICO WHERE IDMACCHINA BETWEEN 101 AND 105;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO RECUPERATORE_STATICO SELECT * FROM size_copy;
UPDATE size_copy SET IDMACCHINA = IDMACCHINA + 100;
INSERT INTO RECUPERATORE_STATICO SELECT * FROM size_copy;
DROP TABLE size_copy;

INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (86, 230, -1, 973001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (86, 231, 0, 973002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (87, 232, -1, 973003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (87, 233, 0, 973004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (87, 1061, 0, 973005, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (88, 234, -1, 973006, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (88, 235, 0, 973007, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (89, 236, -1, 973008, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (89, 237, 0, 973009, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (89, 563, 0, 973010, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (89, 893, 0, 973011, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (89, 894, 0, 973012, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (152, 392, -1, 973013, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (152, 393, 0, 973014, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (152, 394, 0, 973015, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (152, 965, 0, 973016, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (152, 966, 0, 973017, 0, '', 5, '', '', '', '', 0, 0, 0, '', '0', 0),
  (152, 699, 0, 973018, 0, '', 6, '', '', '', '', 0, 0, 0, '', '0', 0),
  (194, 437, -1, 973019, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (194, 438, 0, 973020, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (255, 785, -1, 973021, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (255, 784, 0, 973022, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (256, 790, -1, 973023, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (256, 788, 0, 973024, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (256, 794, 0, 973025, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (315, 999, -1, 973026, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (315, 1000, 0, 973027, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (315, 1001, 0, 973028, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (316, 1002, -1, 973029, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (316, 1010, 0, 973030, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (316, 1014, 0, 973031, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (317, 1019, -1, 973032, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (317, 1025, 0, 973033, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (317, 1026, 0, 973034, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (317, 1027, 0, 973035, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (86, 22, 0, 0, 0, '', 1),
  (87, 22, 0, 0, 0, '', 2),
  (88, 22, 0, 0, 0, '', 3),
  (89, 22, 0, 0, 0, '', 4),
  (152, 22, 0, 0, 0, '', 5),
  (194, 22, 0, 0, 0, '', 6),
  (255, 22, 0, 0, 0, '', 7),
  (256, 22, 0, 0, 0, '', 8),
  (315, 22, 0, 0, 0, '', 9),
  (316, 22, 0, 0, 0, '', 10),
  (317, 22, 0, 0, 0, '', 11);

-- The water coils' options: fins (212 cooling, 209 heating), frame (213,
-- 210: the plain frame is the default) and, on the cooling coil, the drop
-- separator (215, none by default).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (212, 623, -1, 979001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (212, 624, 0, 979002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (213, 626, -1, 979003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (213, 625, 0, 979004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (215, 629, -1, 979005, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (209, 617, -1, 979001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (209, 618, 0, 979002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (210, 620, -1, 979003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (210, 619, 0, 979004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (212, 3, 0, 0, 0, '', 1),
  (213, 3, 0, 0, 0, '', 2),
  (215, 3, 0, 0, 0, '', 3),
  (209, 4, 0, 0, 0, '', 1),
  (210, 4, 0, 0, 0, '', 2);

-- The heat recoveries' own cell-filter face-velocity limit (m/s).
UPDATE [MOLTIPLICATORI VARI] SET M43 = 2.5;

-- The plenum's door (161) and the fan-side outlets of accessory 228 (684
-- free, 685 vertical with the fan before it) its form's rules set; the
-- custom section's floor (298) and panels (299), locked on sections of
-- 200 mm or less.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (228, 684, 0, 982001, 0, '', 3, '', '', '', '', 0, 0, 0, '', '0', 0),
  (228, 685, 0, 982002, 0, '', 4, '', '', '', '', 0, 0, 0, '', '0', 0),
  (161, 415, -1, 982003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (161, 416, 0, 982004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (298, 941, -1, 982005, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (298, 942, 0, 982006, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (299, 943, -1, 982007, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (299, 944, 0, 982008, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES (161, 16, 0, 0, 0, '', 7), (298, 35, 0, 0, 0, '', 2), (299, 35, 0, 0, 0, '', 3);
-- The finned face (B1, H1) and the outer size (BMacchina, HMacchina) the
-- run-around coil form's unit-model list offers.
UPDATE MACCHINE SET B1 = BASE1, H1 = ALT1, HMacchina = ALTEZZA, BMacchina = BASE, Profbase = 0;

-- The run-around coil's options (29): fins (307), frame (308: the plain
-- frame is the default) and the drop separator (310, none by default).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (307, 976, -1, 979001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (307, 975, 0, 979002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (308, 978, -1, 979003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (308, 977, 0, 979004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (310, 987, -1, 979005, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (310, 988, 0, 984001, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (307, 29, 0, 0, 0, '', 1),
  (308, 29, 0, 0, 0, '', 2),
  (310, 29, 0, 0, 0, '', 3);
-- Controls validity rules: a blocking one, a warning and a unit rule.
INSERT INTO [REGOLAZIONE_VALIDITY_RULES] (IDREGVALIDITY, ORDERRULES, CONTROLLORE, COND, COND1, IDDESCRWARNING, TYPEWARNING, DESCR, IDSEZIONE)
VALUES
  (11, 2, 2, '@SECTTYPE@=17', '', 986002, 1, 'Steam humidifier needs controller 1', 17),
  (12, 3, -1, '@REGARRAY25@>15', '', 986003, 0, 'Supply motor above 15 kW', 21),
  (13, 4, -1, '@PUNTI_DO@>15', '', 986004, 0, 'Digital outputs beyond the expansion panel', 100);

-- The demo panel type (34 mm inner / 45 mm outer sheet build-up, 50 mm
-- casing allowance) and the profile of series 1, which adds nothing.
INSERT INTO PANNELLI (IDPANNELLO, DESCR, SPESSOREINT, SPESSOREEST, SPESSORE, MAGGALTEZZA, MAGGBASE)
  VALUES (1, 'Pannello 50 mm', 34, 45, 50, 50, 50);
INSERT INTO PROFILI (IDProfilo, IDSerie, DESCR, MAGGALTEZZA, MAGGBASE) VALUES (1, 1, 'Profilo serie 1', 0, 0);

-- Two flat parts of the fan section for the workshop's part list (kind 4,
-- read while the profile's LAMTIPO4 is 1): sizes, flanges and corner steps,
-- material from the unit's screws (-1) or the tray's (-2) selector.
INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA2, FORMULA3, FORMULA4,
  FORMULA5, FORMULA10, FORMULA11, FORMULA14, MATERIALE, SPESSORE, CODPREZZO, IDDESCR, UM, CONDIZIONE, TESTOA, TESTOB,
  IDMACCHINA, REGOLAZIONE, TESTOC)
VALUES
  (99201, 21, 4, 'PF-FRONT', 10, '@BASE@-40', '@ALT@-40', '25', '10', '25', '10', '15', '15', '2', '-1', -1, NULL, 0,
   'PZ', '', 'Pannello frontale', 'Lato motore', 0, 0, 'Piegare a 90'),
  (99202, 21, 4, 'PF-BASE', 11, '@BASE@', '@GETLEN@', '30', '0', '30', '0', '0', '0', '1', '-2', 1.5, NULL, 0,
   'PZ', '', 'Fondo vasca', 'Inox', 0, 0, '');
-- The controls wiring drawing's panel, connector and end blocks, and the
-- wiring layers of the inverter and of the first section's probe.
INSERT INTO [FILEDWGREGOLAZIONE] (IDBLOCCOREG, IDSEZIONE, COND, NOMEBLOCCO, FILEDWG, LAYER, DESCR, CONDLAYER, ORDERBLOCK, COND1)
VALUES (4, -1, '', 'QUADRO-REG', 'REGQUADRO.DWG', 'REG', 'Control panel', '', 0, ''),
       (5, -2, '', 'CONN-REG', 'REGQUADRO.DWG', 'REG', 'Connector', '', 0, ''),
       (6, -3, '', 'FINE-REG', 'REGQUADRO.DWG', 'REG', 'End of the line', '', 0, '');
UPDATE [FILEDWGREGOLAZIONE] SET CONDLAYER = 'REG_INVERTER;' WHERE IDBLOCCOREG = 1;
UPDATE [FILEDWGREGOLAZIONE] SET CONDLAYER = '(@SECPOS@=1:REG_SONDE);' WHERE IDBLOCCOREG = 2;

-- The direct-expansion coil's options (217 fins, 643 rated with a negative
-- pitch; 218 frame, 645 painted, 646 plain; 219 drop separator, 647 none)
-- and the condensing coil's (221 fins; 222 frame, 657 painted, 658 plain;
-- 237 drop separator, 815 none); the plain choices are the defaults.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (217, 644, -1, 979001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (217, 643, 0, 979002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (218, 646, -1, 979003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (218, 645, 0, 979004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (219, 647, -1, 979005, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (219, 648, 0, 997301, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (221, 656, -1, 979001, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (221, 655, 0, 979002, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (222, 658, -1, 979003, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (222, 657, 0, 979004, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0),
  (237, 815, -1, 979005, 0, '', 1, '', '', '', '', 0, 0, 0, '', '1', 0),
  (237, 809, 0, 997301, 0, '', 2, '', '', '', '', 0, 0, 0, '', '0', 0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES
  (217, 1, 0, 0, 0, '', 1),
  (218, 1, 0, 0, 0, '', 2),
  (219, 1, 0, 0, 0, '', 3),
  (221, 2, 0, 0, 0, '', 1),
  (222, 2, 0, 0, 0, '', 2),
  (237, 2, 0, 0, 0, '', 3);
-- The Ziehl-Abegg stand-in's articles (suppliers/fanselect/ZiehlCatalogue.h; zolva_dbtool
-- ziehl-sql writes these rows): all admitted but 113110/A01.
INSERT INTO [VENTILATORI ZIEHL] (IDZIEHL, CodInterno, VALORE3, ATTIVO, VALORE5, VALORE6, VALORE7, VALORE8, VALORE11, VALORE16, VALORE17, VALORE21) VALUES
  (997001, '113100/A01', 24.56, -1, 139, 388, 308, 388, 363, 100, 169, 246),
  (997002, '116100/A01', 18.56, -1, 139, 388, 308, 388, 363, 100, 169, 246),
  (997003, 'P61025/A01', 18.56, -1, 139, 388, 308, 388, 363, 100, 169, 246),
  (997004, '113110/A01', 26.23, -1, 149, 434, 330, 434, 406, 100, 181, 264),
  (997005, '116110/A01', 20.23, -1, 149, 434, 330, 434, 406, 100, 181, 264),
  (997006, 'P61028/A01', 20.23, -1, 149, 434, 330, 434, 406, 100, 181, 264),
  (997007, '113120/A01', 28.42, -1, 160, 488, 356, 488, 457, 100, 196, 285),
  (997008, '116120/A01', 22.42, -1, 160, 488, 356, 488, 457, 100, 196, 285),
  (997009, 'P61031/A01', 22.42, -1, 160, 488, 356, 488, 457, 100, 196, 285),
  (997010, '113130/A01', 31.23, -1, 174, 550, 386, 550, 515, 100, 212, 309),
  (997011, '116130/A01', 25.23, -1, 174, 550, 386, 550, 515, 100, 212, 309),
  (997012, 'P61035/A01', 25.23, -1, 174, 550, 386, 550, 515, 100, 212, 309),
  (997013, '113140/A01', 34.80, -1, 189, 620, 420, 620, 580, 100, 231, 336),
  (997014, '116140/A01', 28.80, -1, 189, 620, 420, 620, 580, 100, 231, 336),
  (997015, 'P61040/A01', 28.80, -1, 189, 620, 420, 620, 580, 100, 231, 336),
  (997016, '113150/A01', 39.26, -1, 206, 698, 458, 698, 653, 100, 252, 366),
  (997017, '116150/A01', 33.26, -1, 206, 698, 458, 698, 653, 100, 252, 366),
  (997018, 'P61045/A01', 33.26, -1, 206, 698, 458, 698, 653, 100, 252, 366),
  (997019, '113160/A01', 44.25, -1, 223, 775, 495, 775, 725, 100, 272, 396),
  (997020, '116160/A01', 38.25, -1, 223, 775, 495, 775, 725, 100, 272, 396),
  (997021, 'P61050/A01', 38.25, -1, 223, 775, 495, 775, 725, 100, 272, 396),
  (997022, '113170/A01', 50.93, -1, 243, 868, 540, 868, 812, 100, 297, 432),
  (997023, '116170/A01', 44.93, -1, 243, 868, 540, 868, 812, 100, 297, 432),
  (997024, 'P61056/A01', 44.93, -1, 243, 868, 540, 868, 812, 100, 297, 432),
  (997025, '113180/A01', 59.67, -1, 267, 977, 593, 977, 914, 100, 326, 474),
  (997026, '116180/A01', 53.67, -1, 267, 977, 593, 977, 914, 100, 326, 474),
  (997027, 'P61063/A01', 53.67, -1, 267, 977, 593, 977, 914, 100, 326, 474),
  (997028, '113190/A01', 70.93, -1, 294, 1101, 653, 1101, 1030, 100, 359, 522),
  (997029, '116190/A01', 64.93, -1, 294, 1101, 653, 1101, 1030, 100, 359, 522),
  (997030, 'P61071/A01', 64.93, -1, 294, 1101, 653, 1101, 1030, 100, 359, 522),
  (997031, '113200/A01', 85.20, -1, 324, 1240, 720, 1240, 1160, 100, 396, 576),
  (997032, '116200/A01', 79.20, -1, 324, 1240, 720, 1240, 1160, 100, 396, 576),
  (997033, 'P61080/A01', 79.20, -1, 324, 1240, 720, 1240, 1160, 100, 396, 576),
  (997034, '113210/A01', 103.05, -1, 358, 1395, 795, 1395, 1305, 100, 437, 636),
  (997035, '116210/A01', 97.05, -1, 358, 1395, 795, 1395, 1305, 100, 437, 636),
  (997036, 'P61090/A01', 97.05, -1, 358, 1395, 795, 1395, 1305, 100, 437, 636),
  (997037, '113220/A01', 123.00, -1, 392, 1550, 870, 1550, 1450, 100, 478, 696),
  (997038, '116220/A01', 117.00, -1, 392, 1550, 870, 1550, 1450, 100, 478, 696),
  (997039, 'P61100/A01', 117.00, -1, 392, 1550, 870, 1550, 1450, 100, 478, 696),
  (997040, '116183/A01', 53.67, -1, 267, 977, 593, 977, 914, 100, 326, 474),
  (997041, '115666/A01', 44.93, -1, 243, 868, 540, 868, 812, 100, 297, 432);
INSERT INTO [QUOTE_PLUGFAN] (IDQUOTAPF, MODELLO, DIAMVENT, MOTORE, ALTEZZA, VALORE6, VALORE7, VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, IDBRAND, VALORE14, VALORE15, VALORE16) VALUES
  (997001, '113100/A01', '250', 'AC', 363, 0, 1, 388, 0, 0, 0, 308, 1, 0, 0, 0),
  (997002, '116100/A01', '250', 'EC', 363, 0, 1, 388, 0, 0, 0, 308, 1, 0, 0, 0),
  (997003, 'P61025/A01', '250', 'EC', 363, 0, 1, 388, 0, 0, 0, 308, 1, 0, 0, 0),
  (997004, '113110/A01', '280', 'AC', 406, 0, 1, 434, 0, 0, 0, 330, 1, 0, 0, 0),
  (997005, '116110/A01', '280', 'EC', 406, 0, 1, 434, 0, 0, 0, 330, 1, 0, 0, 0),
  (997006, 'P61028/A01', '280', 'EC', 406, 0, 1, 434, 0, 0, 0, 330, 1, 0, 0, 0),
  (997007, '113120/A01', '315', 'AC', 457, 0, 1, 488, 0, 0, 0, 356, 1, 0, 0, 0),
  (997008, '116120/A01', '315', 'EC', 457, 0, 1, 488, 0, 0, 0, 356, 1, 0, 0, 0),
  (997009, 'P61031/A01', '315', 'EC', 457, 0, 1, 488, 0, 0, 0, 356, 1, 0, 0, 0),
  (997010, '113130/A01', '355', 'AC', 515, 0, 1, 550, 0, 0, 0, 386, 1, 0, 0, 0),
  (997011, '116130/A01', '355', 'EC', 515, 0, 1, 550, 0, 0, 0, 386, 1, 0, 0, 0),
  (997012, 'P61035/A01', '355', 'EC', 515, 0, 1, 550, 0, 0, 0, 386, 1, 0, 0, 0),
  (997013, '113140/A01', '400', 'AC', 580, 0, 1, 620, 0, 0, 0, 420, 1, 0, 0, 0),
  (997014, '116140/A01', '400', 'EC', 580, 0, 1, 620, 0, 0, 0, 420, 1, 0, 0, 0),
  (997015, 'P61040/A01', '400', 'EC', 580, 0, 1, 620, 0, 0, 0, 420, 1, 0, 0, 0),
  (997016, '113150/A01', '450', 'AC', 653, 0, 1, 698, 0, 0, 0, 458, 1, 0, 0, 0),
  (997017, '116150/A01', '450', 'EC', 653, 0, 1, 698, 0, 0, 0, 458, 1, 0, 0, 0),
  (997018, 'P61045/A01', '450', 'EC', 653, 0, 1, 698, 0, 0, 0, 458, 1, 0, 0, 0),
  (997019, '113160/A01', '500', 'AC', 725, 0, 1, 775, 0, 0, 0, 495, 1, 0, 0, 0),
  (997020, '116160/A01', '500', 'EC', 725, 0, 1, 775, 0, 0, 0, 495, 1, 0, 0, 0),
  (997021, 'P61050/A01', '500', 'EC', 725, 0, 1, 775, 0, 0, 0, 495, 1, 0, 0, 0),
  (997022, '113170/A01', '560', 'AC', 812, 0, 1, 868, 0, 0, 0, 540, 1, 0, 0, 0),
  (997023, '116170/A01', '560', 'EC', 812, 0, 1, 868, 0, 0, 0, 540, 1, 0, 0, 0),
  (997024, 'P61056/A01', '560', 'EC', 812, 0, 1, 868, 0, 0, 0, 540, 1, 0, 0, 0),
  (997025, '113180/A01', '630', 'AC', 914, 0, 1, 977, 0, 0, 0, 593, 1, 0, 0, 0),
  (997026, '116180/A01', '630', 'EC', 914, 0, 1, 977, 0, 0, 0, 593, 1, 0, 0, 0),
  (997027, 'P61063/A01', '630', 'EC', 914, 0, 1, 977, 0, 0, 0, 593, 1, 0, 0, 0),
  (997028, '113190/A01', '710', 'AC', 1030, 0, 1, 1101, 0, 0, 0, 653, 1, 0, 0, 0),
  (997029, '116190/A01', '710', 'EC', 1030, 0, 1, 1101, 0, 0, 0, 653, 1, 0, 0, 0),
  (997030, 'P61071/A01', '710', 'EC', 1030, 0, 1, 1101, 0, 0, 0, 653, 1, 0, 0, 0),
  (997031, '113200/A01', '800', 'AC', 1160, 0, 1, 1240, 0, 0, 0, 720, 1, 0, 0, 0),
  (997032, '116200/A01', '800', 'EC', 1160, 0, 1, 1240, 0, 0, 0, 720, 1, 0, 0, 0),
  (997033, 'P61080/A01', '800', 'EC', 1160, 0, 1, 1240, 0, 0, 0, 720, 1, 0, 0, 0),
  (997034, '113210/A01', '900', 'AC', 1305, 0, 1, 1395, 0, 0, 0, 795, 1, 0, 0, 0),
  (997035, '116210/A01', '900', 'EC', 1305, 0, 1, 1395, 0, 0, 0, 795, 1, 0, 0, 0),
  (997036, 'P61090/A01', '900', 'EC', 1305, 0, 1, 1395, 0, 0, 0, 795, 1, 0, 0, 0),
  (997037, '113220/A01', '1000', 'AC', 1450, 0, 1, 1550, 0, 0, 0, 870, 1, 0, 0, 0),
  (997038, '116220/A01', '1000', 'EC', 1450, 0, 1, 1550, 0, 0, 0, 870, 1, 0, 0, 0),
  (997039, 'P61100/A01', '1000', 'EC', 1450, 0, 1, 1550, 0, 0, 0, 870, 1, 0, 0, 0),
  (997040, '116183/A01', '630', 'EC', 914, 0, 1, 977, 0, 0, 0, 593, 1, 0, 0, 0),
  (997041, '115666/A01', '560', 'EC', 812, 0, 1, 868, 0, 0, 0, 540, 1, 0, 0, 0);
INSERT INTO [DIMENSIONI VENTILATORI] (IDDIMVENT, CODICE, PESOVENT) VALUES
  (997001, '113100/A01', 24.56),
  (997002, '116100/A01', 18.56),
  (997003, 'P61025/A01', 18.56),
  (997004, '113110/A01', 26.23),
  (997005, '116110/A01', 20.23),
  (997006, 'P61028/A01', 20.23),
  (997007, '113120/A01', 28.42),
  (997008, '116120/A01', 22.42),
  (997009, 'P61031/A01', 22.42),
  (997010, '113130/A01', 31.23),
  (997011, '116130/A01', 25.23),
  (997012, 'P61035/A01', 25.23),
  (997013, '113140/A01', 34.80),
  (997014, '116140/A01', 28.80),
  (997015, 'P61040/A01', 28.80),
  (997016, '113150/A01', 39.26),
  (997017, '116150/A01', 33.26),
  (997018, 'P61045/A01', 33.26),
  (997019, '113160/A01', 44.25),
  (997020, '116160/A01', 38.25),
  (997021, 'P61050/A01', 38.25),
  (997022, '113170/A01', 50.93),
  (997023, '116170/A01', 44.93),
  (997024, 'P61056/A01', 44.93),
  (997025, '113180/A01', 59.67),
  (997026, '116180/A01', 53.67),
  (997027, 'P61063/A01', 53.67),
  (997028, '113190/A01', 70.93),
  (997029, '116190/A01', 64.93),
  (997030, 'P61071/A01', 64.93),
  (997031, '113200/A01', 85.20),
  (997032, '116200/A01', 79.20),
  (997033, 'P61080/A01', 79.20),
  (997034, '113210/A01', 103.05),
  (997035, '116210/A01', 97.05),
  (997036, 'P61090/A01', 97.05),
  (997037, '113220/A01', 123.00),
  (997038, '116220/A01', 117.00),
  (997039, 'P61100/A01', 117.00),
  (997040, '116183/A01', 53.67),
  (997041, '115666/A01', 44.93);
INSERT INTO [ESCLUDI VENTILATORI] (IDESCLUSO, DITTA, SERIE, CODVENTINGRIGLIA, DESCR, OPZSPECIALE) VALUES
  (997001, 2, 0, '113100/A01', 'ER25C-4DN.D7.7Q', 0),
  (997002, 2, 2, '116100/A01', 'GR25C-ZID.DC.CR', 0),
  (997003, 2, 2, 'P61025/A01', 'ER25C-ZIK.DC.P61', 0),
  (997005, 2, 2, '116110/A01', 'GR28C-ZID.DC.CR', 0),
  (997006, 2, 2, 'P61028/A01', 'ER28C-ZIK.DC.P61', 0),
  (997007, 2, 0, '113120/A01', 'ER31C-4DN.D7.7Q', 0),
  (997008, 2, 2, '116120/A01', 'GR31C-ZID.DC.CR', 0),
  (997009, 2, 2, 'P61031/A01', 'ER31C-ZIK.DC.P61', 0),
  (997010, 2, 0, '113130/A01', 'ER35C-4DN.D7.7Q', 0),
  (997011, 2, 2, '116130/A01', 'GR35C-ZID.DC.CR', 0),
  (997012, 2, 2, 'P61035/A01', 'ER35C-ZIK.DC.P61', 0),
  (997013, 2, 0, '113140/A01', 'ER40C-4DN.G7.1R', 0),
  (997014, 2, 2, '116140/A01', 'GR40C-ZID.DC.CR', 0),
  (997015, 2, 2, 'P61040/A01', 'ER40C-ZIK.DC.P61', 0),
  (997016, 2, 0, '113150/A01', 'ER45C-4DN.G7.1R', 0),
  (997017, 2, 2, '116150/A01', 'GR45C-ZID.DC.CR', 0),
  (997018, 2, 2, 'P61045/A01', 'ER45C-ZIK.DC.P61', 0),
  (997019, 2, 0, '113160/A01', 'ER50C-4DN.G7.1R', 0),
  (997020, 2, 2, '116160/A01', 'GR50C-ZID.DC.CR', 0),
  (997021, 2, 2, 'P61050/A01', 'ER50C-ZIK.DC.P61', 0),
  (997022, 2, 0, '113170/A01', 'ER56C-4DN.G7.1R', 0),
  (997023, 2, 2, '116170/A01', 'GR56C-ZID.DC.CR', 0),
  (997024, 2, 2, 'P61056/A01', 'ER56C-ZIK.DC.P61', 0),
  (997025, 2, 0, '113180/A01', 'ER63C-4DN.G7.1R', 0),
  (997026, 2, 2, '116180/A01', 'GR63C-ZID.DC.CR', 0),
  (997027, 2, 2, 'P61063/A01', 'ER63C-ZIK.DC.P61', 0),
  (997028, 2, 0, '113190/A01', 'ER71C-4DN.G7.1R', 0),
  (997029, 2, 2, '116190/A01', 'GR71C-ZID.DC.CR', 0),
  (997030, 2, 2, 'P61071/A01', 'ER71C-ZIK.DC.P61', 0),
  (997031, 2, 0, '113200/A01', 'ER80C-4DN.G7.1R', 0),
  (997032, 2, 2, '116200/A01', 'GR80C-ZID.DC.CR', 0),
  (997033, 2, 2, 'P61080/A01', 'ER80C-ZIK.DC.P61', 0),
  (997034, 2, 0, '113210/A01', 'ER90C-4DN.G7.1R', 0),
  (997035, 2, 2, '116210/A01', 'GR90C-ZID.DC.CR', 0),
  (997036, 2, 2, 'P61090/A01', 'ER90C-ZIK.DC.P61', 0),
  (997037, 2, 0, '113220/A01', 'ER10C-4DN.G7.1R', 0),
  (997038, 2, 2, '116220/A01', 'GR10C-ZID.DC.CR', 0),
  (997039, 2, 2, 'P61100/A01', 'ER10C-ZIK.DC.P61', 0),
  (997040, 2, 2, '116183/A01', 'GR63C-ZID.GL.CR', 0),
  (997041, 2, 2, '115666/A01', 'GR56I-ZID.DC.CR', 1);
