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
  (101, 1, 'ZV 10', 740, 870, 0, 0, 600, 750, 0, 1, 0, 1, 'Size 10', 0, 0, 30, 0, 0, 0, 0, 0, 'A10'),
  (102, 2, 'ZV 20', 890, 1170, 0, 0, 750, 1050, 0, 1, 0, 2, 'Size 20', 0, 0, 35, 0, 0, 0, 0, 0, 'A20'),
  (103, 3, 'ZV 30', 1040, 1470, 0, 0, 900, 1350, 0, 1, 0, 3, 'Size 30', 0, 0, 40, 0, 0, 0, 0, 0, 'A30'),
  (104, 4, 'ZV 40', 1340, 1770, 0, 0, 1200, 1650, 0, 1, 0, 4, 'Size 40', 0, 0, 45, 0, 0, 0, 0, 0, 'A40'),
  (105, 5, 'ZV 50', 1640, 2070, 0, 0, 1500, 1950, 0, 1, 0, 5, 'Size 50', 0, 0, 50, 0, 0, 0, 0, 0, 'A50');

-- Accessory 1 (panel finish) with two values, on the fan section (21) and on every section (99).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], ORDERACC, Abilita, Disabilita,
  CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, DefaultPelva, ESCLUSO)
VALUES
  (1, 10, -1, 0, 0, '', 1, '', '', '', '', 0, 0, 0, '', '', 0),
  (1, 11, 0, 0, 0, '', 2, '', '', 'LAMINOX-10', '', 0, 0, 0, '', '', 0),
  (26, 442, -1, 0, 0, '', 1, '', '', '', '', 0, 0, 0, '', '', 0);
INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], VISIBILE, [Order])
VALUES (1, 21, 0, 0, 0, '', 1), (1, 99, 0, 0, 0, '', 1), (26, 21, 0, 1, 0, '', 2);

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
       (2003, 31, 3, '=8*@CABLAGGIO@', '', 1, 'Module cabling', ''), (2004, 25, 1, '20', '', 1, 'Joint', '');
INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, DESCR, COND)
VALUES ('MOTORE', 1, 0.5, 10, 5, 20, 50, 40, 'Motor mounting', ''), ('VALVOLA', 2, 15, 15, 40, 25, 100, 40, 'Valve mounting', '');

INSERT INTO QUOTE (IDQUOTA, IDSEZIONE, QUOTA3, QUOTA4, QUOTA5, QUOTA6, QUOTA7, QUOTA8, IDBRAND)
VALUES (1, 21, 500, 400, 100, 120, 400, 120, 1), (2, 21, 500, 400, 100, 120, 400, 120, 2),
       (3, 21, 500, 400, 100, 120, 400, 120, 5), (4, 21, 500, 400, 100, 120, 400, 120, 7);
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

INSERT INTO [TELAI PER FILTRI] (IDTELAIO, CODICE, DESCR, DIMENSIONE, PESO, PROFONDITA, LARGHEZZA, ALTEZZA)
VALUES (1, 'T592', 'Frame 592x592', 'x592x120', 2.5, 120, 592, 592), (2, 'T287', 'Frame 592x287', 'x287x120', 1.5, 120, 592, 287);
INSERT INTO INFOFILTRI (IDFILTRO, IDDIMTELAIO, TIPO, EFFICIENZA, DIMA, DIMB, DIMC, CLASSE, PERDITA, CODFILTRO, DESCRFILTRO,
  DIMENSIONI, PESOFILTRO)
VALUES (1, 1, 10, 7, 592, 592, 48, 0, 60, 'FC-592', 'Cell filter 592x592', '592x592x48', 1.2),
       (2, 2, 10, 7, 592, 287, 48, 0, 60, 'FC-287', 'Cell filter 592x287', '592x287x48', 0.8);

-- Length rules: a base length, rules that replace it, formulas ("=") and
-- conditions, some for one machine only.
INSERT INTO [INFO LEN SEZIONI] (IDINFOLEN, IDSEZIONE, IDMACCHINA, VALORE, CONDIZIONE, INCREMENTO, SOSTITUISCI, [ORDER])
VALUES (1, 21, 0, '800', '', 0, 0, 1), (2, 10, 0, '300', '', 0, 0, 1),
       (3, 10, 0, '=150+50', '1', 0, 0, 2), (4, 10, 12, '100', '', 0, 0, 3),
       (5, 11, 0, '600', '', 0, 1, 1), (6, 11, 0, '=2*100', '0', 0, 0, 2),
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
       (6, 'Mixing box, one damper', 0, 'camera1', 0, 0, 0, -1), (7, 'Mixing box, two dampers', 0, 'camera2', 0, 0, 0, -1),
       (8, 'Mixing box, three dampers', 0, 'camera3', 0, 0, 0, -1), (9, 'Carbon filter', 0, 'filtrocarbone', 0, 0, 0, -1),
       (10, 'Cell filter', 10290, 'filtro', 0, 0, 0, -1), (11, 'Bag filter', 0, 'filtrotasche', 0, 0, 0, -1),
       (12, 'Cell and bag filter', 0, 'filtrocelle', 0, 0, 0, -1), (13, 'Absolute filter', 0, 'filtroassoluto', 0, 0, 0, -1),
       (14, 'Rotary filter', 0, 'prefiltro', 0, 0, 0, -1), (15, 'Multizone', 0, 'multizona', 0, 0, 0, -1),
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
VALUES (1, 1, 16, 3, -10, 120, 0, 100000, 0.63, 40, 1, 'Three-way valve PN16');
INSERT INTO [VALVE_TYPE] (IDVALVOLA, MATNr, KVS, DN, ATTUATORE_ASSOCIATO, INSTALLAZIONE, ValveSelectionTabID, IDDESCRVALVE,
  DESCRVALVE, TEMPMINVALVOLA, TEMPMAXVALVOLA, IDDESCRVALVE2, IDDESCRVALVE3, IDDESCRVALVE4)
VALUES (1, 'V3-15-2.5', 2.5, 15, 'ACT-24', 'KIT-15', 1, 0, 'Valve DN15 kvs 2.5', -10, 120, 0, 0, 0),
       (2, 'V3-20-6.3', 6.3, 20, 'ACT-24', 'KIT-20', 1, 0, 'Valve DN20 kvs 6.3', -10, 120, 0, 0, 0);
INSERT INTO [REGOLAZIONE_STAMPA_SELECT] (IDREGSTAMPA, ORDERSTAMPA, IDDESCR, COND, DESCR, IDSEZIONE, RPTSTAMPA, GRASSETTO)
VALUES (1, 1, 0, '', 'Controller', 0, 1, 1), (2, 2, 0, '', 'Supply air probe', 21, 1, 0);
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
-- the base; 5 only from the second position of the unit on.
INSERT INTO [FORI PER LAMIERE] (IDFORO, DESCR, POSX, POSY, PASSO, DIAMETRO, DIREZIONE, NFORI, FINEX, FINEY, VALORE11,
  DIAMETRO1, CONDIZIONE, RIFX, RIFY)
VALUES (1, 'Viti passo 100', '50', '20', '100', '6.5', 0, '0', '@BASE@-50', '20', 0, '12', '', 2, 9),
       (2, 'Rivetti passo max 150', '30', '30', '-150', '4.2', 1, '0', '30', '@ALT@-30', 0, '8', NULL, 2, 9),
       (3, 'Fori fissaggio', '25', '25', '0', '9', 0, '4', '0', '0', 0, '0', '', 4, 0),
       (4, 'Fori metà base', '40', '0', '100', '5', 10, '0', '0', '0', 0, '0', '', 2, 1),
       (5, 'Fori seconda sezione', '10', '10', '50', '5', 0, '0', '500', '10', 0, '0', '@SECPOS@>1', 0, 1);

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
