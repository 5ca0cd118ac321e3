<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Korvane</name>
    <message>
        <source>Sonstige</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>PH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FE (Eisen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO2 (Nitrit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO3 (Nitrat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PO4 (Phosphat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NH4 (Ammonium)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CU (Kupfer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LICHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben offenbar keine Zugriffsrechte für diese Software, der Administrator kann diese Rechte in den Korvane-Einstellungen vergeben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane läuft bereits, nur eine Instanz ist erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle %1 Tage beginnend am %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle %1 Wochen an einem %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden %1 Tag im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden %1. %2 im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An jedem %1 %2 im Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Speichern schlug fehl!<byte value="xd"/>
Die Originaldatei wurde aus Sicherheitsgründen vor dem Speichern in folgende Datei gesichert:<byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %1 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
Die Sicherung wurde wiederhergestellt, alle Daten wie sie vor dem Speichern vorhanden waren sollten in der Originaldatei <byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %2 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
vorhanden sein.<byte value="xd"/>
Bitte lesen Sie auch die Log-Datei &quot;savelog.txt&quot; im Korvane-Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Datei-Format oder beschädigte Datei!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong fileformat !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten konnten nicht geschrieben werden:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Art &quot;%1&quot; ist mit gleichem Lateinischen Namen bereits in der Datenbank.<byte value="xd"/>
Möchten Sie die Daten dennoch in die Datenbank kopieren?<byte value="xd"/>
 (Es sind dann mehrere Enträge mit demselben lat. Namen enthalten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe bei Wasserwerten ist falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Fischdatenbank verbunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Wirbellosendatenbank verbunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine installierte Aqualex2-CDROM wurde gefunden!<byte value="xd"/>
Korvane kann die Daten in der Fisch- und Wirbellosendatenbank anzeigen, inklusive Bild.<byte value="xd"/>
Dazu muß die Aqualex2-CDROM auf die Festplatte installiert sein, die Bilder der CD müssen<byte value="xd"/>
auch auf die Festplatte installiert worden sein.<byte value="xd"/>
Die Aqualex-CD muß sich nicht im Laufwerk befinden.<byte value="xd"/>
Es können 925 Datensätze verbunden werden, ca. 30 davon Wirbellose, der Rest Fische.<byte value="xd"/>
<byte value="xd"/>
Sollen die Aqualex2-Daten nun mit den Datenbanken von Korvane 4 verbunden werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll diese Abfrage nie wieder angezeigt werden?<byte value="xd"/>
(JA um sie abzuschalten, NEIN um die Abfrage beim nächsten Start wieder zu starten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knorpelfische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salmler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karpfenähnliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killifische, Eierlegende Zahnkarpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochlandkärpflinge, Lebendgebärende Zahnkarpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kletterfische (Labyrinthfische)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buntbarsche, Cichliden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene Barschfische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene echte Knochenfische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neunaugen, Rundmäuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garnelen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Großarmgarnelen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krabben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krebse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryAttribute.RegisterBinaryDataType registriert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIgnoreChange-Puffer ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zwischen Collection und Item ist abgerissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Methode Compare von TBexCollectionItem darf nicht aufgerufen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryPicture.RegisterGraphicClass registriert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template-File %1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNBEKANNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import der Datei aus Version 3 ist fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konnte keine temporäre Datei erzeugen, diese ist aber notwendig um Daten speichern zu können. Prüfen Sie bitte Ihre Zugriffsrechte auf das Temporäre Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wasserwerte im Zielaquarium weichen von den Bedürfnissen dieses Tieres ab:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tierart: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltungswerte des Tieres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Tier dennoch in dieses Aquarium gesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;JA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEIN CHECK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEINE DATEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares JPEG-Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares Bitmap-Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht umgewandelt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseln von Lampe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigen von Filter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigen von Pumpe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigen von Verbraucher %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariuminhalt ist mit 0 angegeben, daher keine Berechnung möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht Vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabemenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Filter erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Lampen erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Pumpen erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Heizer erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine sonstigen elektrischen Verbraucher erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paarweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin für alle Aquarien hinzufügen (nicht rückgängig zu machen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei enthält %1.<byte value="xd"/>
Soll die Art -&gt; %2 &lt;- importiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei enthält Besatzdaten, sollen diese Daten auch importiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importiert aus Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Datei ist ein Aquarium der Version 3. Bitte öffnen Sie es zuerst und speichern Sie es im neuen Format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportiert aus Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importiert aus Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgesetzt in Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Art anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umzug in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen aus anderem Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelklicken um zu diesem Eintrag zu wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für diesen Vorgang, bitte wählen Sie einen kleineren Zoom-Wert aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler, kein gemeinsamer Wertebereich gefunden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht überschrieben werden, Sicherung wird abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung schlug fehl!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung war erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenwiederherstellung schlug fehl!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Datei ist keine Datensicherungsdatei vopn Korvane 4!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch das Wiederherstellen werden die jetzigen Daten mit denen der Datensicherung überschrieben. Sind Sie sicher, daß Sie das möchten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenwiederherstellung ist erfolgt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim laden der Updatedatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: Die geladene Versionsdatei ist nicht korrekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbunden mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade %1 Bytes..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung getrennt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungsfehler, konnte keine Updatedaten laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Version ist die aktuellste, es wird nichts installiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist eine neue Version (%1) erhältlich. Soll diese installiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Update wurde geladen und wird nach Beenden von Korvane automatisch ausgeführt.<byte value="xd"/>
Soll Korvane jetzt sofort beendet werden um das Update zu installieren?<byte value="xd"/>
(Klicken Sie auf [NEIN] um Korvane später zu beenden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim laden der Updatedatei, Dateigröße ist nicht korrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mischungsverhältnis ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mischen Sie %1 mit %2 und %3 mit %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mischungsverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag nicht darstellbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge des Jahres %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge des Monats %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge des %1 Quartals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge von %1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewinn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenes Ereignis %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden keine Kostenkategorien aus der alten Version 3 von Korvane gefunden,<byte value="xd"/>
daher können die Ausgaben aus dieser Korvane 3-Datei nicht korrekt importiert werden.<byte value="xd"/>
Die Einstellungen der Version 3 sollten vor dem Import von alten Aquariumdaten konvertiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Error: File oldacc.dat has errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden keine Ereignisdaten aus der alten Version 3 von Korvane gefunden,<byte value="xd"/>
daher können die &quot;Eigenen Ereignisse&quot; aus dieser Korvane 3-Datei nicht korrekt importiert werden.<byte value="xd"/>
Die Einstellungen der Version 3 sollten vor dem Import von alten Aquariumdaten konvertiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image for &quot;%1/%2&quot; was not found, please load it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab Byte %1 nicht lesbar; %2 von %3 Einträgen vollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Korvane 3-Datei ist beschädigt (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Korvane 3-Datei &quot;%1&quot; ist beschädigt (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a new fileversion. Please update Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht kopiert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht umbenannt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminplan übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine für alle Aquarien ersetzen (nicht rückgängig zu machen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text mit Trennzeichen (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text mit Tabulatoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellenkalkulation (XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WKS-Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quattro (WQ1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL-Befehle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textverarbeitung (RTF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPSS (SAV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die SPSS-Datei konnte nicht geschrieben werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle ist für dieses Dateiformat zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die XLSX-Datei konnte nicht geschrieben werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdruck vom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Ausgabeformat: &quot;%1&quot; (PDF, HTML, ODT oder TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmosewasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Aquarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Konto wirklich gelöscht werden?<byte value="xd"/>
Bitte bedenken Sie: Dieses Konto wurde bereits verwendet, wenn es gelöscht wird<byte value="xd"/>
werden alle bisher erfassten Ein- und Ausgaben auf diesem Konto dem Konto &quot;Unbekannt&quot; zugeordnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Konto gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat. Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtpreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen / Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportiert am:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Es wurde keine Messwerte ausgewählt, es ist daher kein Druck möglich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>Keine Reportdatei gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Report &quot;%1&quot; fehlt in der Reportdatei.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeciesList</name>
    <message>
        <source>Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::NumberCellGuard</name>
    <message>
        <source>%1 ist keine Zahl, bitte korrigieren Sie die eingabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAccessRightsPage</name>
    <message>
        <source>Zugriff gewähren &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Zugriff entziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer dieses Computers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer mit Zugriffsrechten:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAnimalDetails</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fam (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fam (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterfam. (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterfam. (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimale Beckenlänge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TApplianceDialog</name>
    <message>
        <source>Einsatzdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lm/W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h / Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseltermine berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filterdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtungsdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heizerdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten eines zusätzlichen Gerätes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TApplianceList</name>
    <message>
        <source>Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistung [lm/W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch [W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschaltzeit [h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechsel [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach oben verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach unten verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Gerät gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBackupProgressForm</name>
    <message>
        <source>Vor einer Datensicherung müssen alle offenen Dateien geschlossen werden. Sollen die Aquarien geschlossen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip-compressed files (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip compressed files (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCO2BubbleForm</name>
    <message>
        <source>CO2-Blasen Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beckeninhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karbonathärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blasen / Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Dieser Rechner berechnet einen Schätzwert um bei einem gegebenen Volumen und Karbonathärte einen ausreichenden CO2-Gehalt zu erhalten. Diese Werte gelten für Süßwasser und sind nicht exakt, da je nach Pflanzenwuchs und anderen Bedingungen diese Werte bei jedem Becken anders sein können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCO2Form</name>
    <message>
        <source>CO2-Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH-Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karbonathärte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2-Gehalt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerImportDialog</name>
    <message>
        <source>Messwert-Import von Aquacontrol-Profiline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht lesbare Zeilen (werden nicht importiert): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte des Aquacontrol öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquacontrol-Messwerte (*.csv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte importieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerPanel</name>
    <message>
        <source>Geräte-Kennung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ermitteln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameter einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Modul gefunden, Kennung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen wurden im Aquacontrol gespeichert!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerSettingsDialog</name>
    <message>
        <source>Aquacontrol Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwertübertragung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitschaltmodul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCF-Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensorik-Modul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenauf- / untergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpen-Modul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kindersicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energiezähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherintervall:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragen der gesammelten Messwerte </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei jedem Öffnen der Aquariumdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnung Aquacontrol-Messwerte zu Messwerteintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnen zu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Temperatur Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Temperatur Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühlaggregat verwenden bei Übertemperatur-Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltpaar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wochentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschaltzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiedereinschaltzeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luft 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luft 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusammen schalten mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCF-Uhr verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquacontrol-Zeit mit Systemzeit abgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH-Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH-Sollwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH-Regelung EIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Schaltprogramm für LUFT 2 wird damit deaktiviert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller pH-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Temperaturwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Leitwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller RedOx-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitdauer für Sonnenaufgang: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitdauer für Sonnenuntergang: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0 schaltet die Funktion ab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitdauer für Intervallfunktion: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperaturalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperaturalarm ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmfenster: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasseralarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasseralarm ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromverbrauch bisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostAccountForm</name>
    <message>
        <source>Kostenkonten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontonummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Kontonummer wird bereits verwendet!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostAccountPicker</name>
    <message>
        <source>Kostenkonto bestimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstiges Konto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostItemEditForm</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CostItemEditform: Worktank is not assigned!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktank (Costitemeditform) is not assigned!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostPeriodDialog</name>
    <message>
        <source>Einnahmen und Ausgaben ausdrucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge drucken </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostsPage</name>
    <message>
        <source>Einnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Index of Incomelist out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Index of Expenselist out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Einnahmen-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Ausgaben-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbPicturePanel</name>
    <message>
        <source>Bild in Originalgröße betrachten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbRecordEditor</name>
    <message>
        <source>Fishdatenbank bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendatenbank bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Bild (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Bild (*.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in den Bilderordner kopiert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte tragen Sie bei den Wasserwerten nur Zahlen ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbSearchDialog</name>
    <message>
        <source>Volltextsuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametersuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keine Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;uchen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbValueGrid</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDeleteReasonForm</name>
    <message>
        <source>Besatz wurde bearbeitet - Ein Ereignis kann erzeugt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grund für das Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neukauf (Ein Kostenereignis wird angelegt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchterfolg (Ein Zuchterfolg-Ereignis wird angelegt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Angabe (Ein Neubesatz-Ereignis wird angelegt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Ereignisses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Dieses Datum wird für den Ereigniseintrag verwendet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;kein Ereignis erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDueAlertForm</name>
    <message>
        <source>Korvane Termine - Erinnerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fällig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Termine für die nächsten %1 Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 Tagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum und Uhrzeit des Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name dieses Eintrags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflege und Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder zu diesem Ereignis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden noch keine Ereignisse in den Einstellungen angelegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde etwas verkauft, soll ein Eintrag bei den Einnahmen vorgenommen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Benutzerereignis gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventFilterDialog</name>
    <message>
        <source>Ereignis-Suche </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis-Suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge mit diesen Ereignissen suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und (alle gewählten Ereignisse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder (eines der gewählten Ereignisse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge mit diesem Text suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur im Zeitraum suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventKindForm</name>
    <message>
        <source>Benutzerereignis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Wertangabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Statistik anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiksymbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole können in den Programmeinstellungen (Ereignissymbole) hinzugefügt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventPeriodDialog</name>
    <message>
        <source>Datumsbereich wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisse drucken von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisse drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes Datum merken</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventsPage</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmten Ereignissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmtem Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht den Filter und zeigt alle Einträge an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ereignisse Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Messwerte drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Ereignisse mit diesen Parametern gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Ereignis vom %1 mit allen Daten gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TExportDialog</name>
    <message>
        <source>Tabellen exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein- / Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Tabelle aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Datei an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFDB_Searchform</name>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familie Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlechtsunt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimale Beckenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFishEditForm</name>
    <message>
        <source>Tierdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhaltensweise / Soziales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserregion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für Zucht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::THardnessForm</name>
    <message>
        <source>Wasserhärte und Leitwert-Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Härtegrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Härte Ausgangswasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Härte Osmosewasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Härtegrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedingung für Berechnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Härte &gt; Härte Osmosewasser </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Härte Ausgangswasser &gt; Härte Osmosewasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Leitwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert Ausgangswasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert Osmosewasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Leitwert </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Leitwert  &gt; Leitwert Osmosewasser </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert Ausgangswasser &gt; Leitwert Osmosewasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis: Mischen Sie </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgangswasser mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmosewasser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TImportOldSettingsForm</name>
    <message>
        <source>Import alter Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde eine Installation von Korvane 3 gefunden. Die Einstellungen, eigenen Ereignisse, Kostenkategorien, Datenbanken und Bilder können jetzt übernommen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner der alten Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Ordner auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Aquariumdateiej (.kvn) konvertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Fenster nicht wieder anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START - Alte Einstellung jetzt konvertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Konvertierung abschliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden keine Daten in diesem Ordner gefunden die importiert werden können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Konvertierung ist nicht vollständig. Sie wird beim nächsten Start wieder angeboten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosteneintrag aus der alten Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesem neuen Konto zuordnen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TIncExpForm</name>
    <message>
        <source>Einnahmen / Ausgaben Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMainForm</name>
    <message>
        <source>&amp;Neues Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium Ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium &amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten von Korvane 3 importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten sichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane &amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namensdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminplaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fällige Termine zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Tage-Terminplan drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2-Blasen Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserhärte und Leitwert Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wassermischung Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mattenfilter Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben für alle Aquarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebskosten aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebskosten für alle Aquarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwasserwerte aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hori&amp;zontal anordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertikal anordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle an&amp;ordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächstes Fenster anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Hilfe anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche nach Programmupdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;earbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbanken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fensterauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei ist bereits geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei existiert nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMatFilterForm</name>
    <message>
        <source>Mattenfilter Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beckeninhalt [Liter]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Umwälzungen pro Stunde [1/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idealer Bereich: 1-2x pro Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchflußgeschwindigkeit durch die Matte [cm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idealer Bereich: 5-10 cm / Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche der Matte [cm²]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mattenfläche in Relation zu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpenleistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge einer Seite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maß der Matte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpleistung [ltr/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMeasurePeriodDialog</name>
    <message>
        <source>Messwerte drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte drucken ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes Datum merken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte die gedruckt werden sollen (max. 13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es können nur maximal 13 Messwerte gedruckt werden. Bitte wählen Sie maximal 13 aus.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMeasurementKindPicker</name>
    <message>
        <source>Messwerteinstellung zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_EditForm</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namensdaten ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_enterform</name>
    <message>
        <source>Keine Namensdatenbank gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischnamen-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPDB_Searchform</name>
    <message>
        <source>Pflanzensuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dennerle Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPeriodPanel</name>
    <message>
        <source>Zeitraum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quartal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt bis heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochrechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnet im aktuellen Jahr die Kosten bis zum Ende des Jahres hoch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditDialog</name>
    <message>
        <source>Bild bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Bildes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditor</name>
    <message>
        <source>Nach oben verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach unten verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie das Bild an, um es vergrößert anzuzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten des Bildes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in der Liste:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geladen aus Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neues Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bild bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Bild gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureStrip</name>
    <message>
        <source>Index: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbeschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantDetails</name>
    <message>
        <source>Name (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoehe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dennerle Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Cichliden geeignet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wächst auch emers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Cichliden geeignet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submerse oder Emerse Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze oder Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort im Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantEditForm</name>
    <message>
        <source>Pflanzendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlant_Stocklisteditform</name>
    <message>
        <source>Stückzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art der Pflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPrintPeriodDialog</name>
    <message>
        <source>bis einschließlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TReportPreview</name>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Datei (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument-Text (*.odt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text-Datei (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern als PDF, HTML, ODT oder Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TRunCostsForm</name>
    <message>
        <source>Betriebskosten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelverbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromverbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heizungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstige Verbraucher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfasster Preis pro kWh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserverbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitungswasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umkehrosmosewasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfallwasser aus UO-Anlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis Wasser pro CBM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis Abwasser pro CBM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtkosten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elektrizität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung / Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kWh / Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kWh / Jahr</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TScheduleEditForm</name>
    <message>
        <source>Termine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endet am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wochen auf einem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin gilt für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Aquarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Überschrift ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholungswert ist nicht korrekt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSchedulePage</name>
    <message>
        <source>AUTO-TERMIN: Dieser Termin wurde automatisch anhand der Terminberechnung in den Aquariumeinstellungen des Aquariums erstellt.<byte value="xd"/>
Um diesen Termin zu ändern öffnen Sie das Aquarium, gehen Sie dann zu &quot;Aquariumdaten&quot; und dort zur Lasche &quot;Terminberechnung&quot;<byte value="xd"/>
Ändern Sie dort die Terminintervalle für Filter, Wasserwechsel etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Termin gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSchedulePlannerForm</name>
    <message>
        <source>NICHT AKTUELLES AQUARIUM: Dieser Termin wurde in einem Aquarium definiert, welches nicht das gerade aktuelle Aquarium ist.<byte value="xd"/>
Um diesen Termin zu ändern, öffnen Sie das Aquarium, in dem er definiert wurde, und rufen Sie den Terminplaner auf, während sein Fenster aktiv ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminplaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine, die für alle Aquarien gültig sind (Systemweite Termine)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine des aktuellen Aquariums (können bearbeitet werden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine der anderen Aquarien im Suchpfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch berechnete Pflegetermine (Alle Aquarien)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Jahr zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Monat zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Monat vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Jahr vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEUTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editierbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine am %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Termin gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSettingsForm</name>
    <message>
        <source>JA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oliv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaugrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeine Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisvorlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis-Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosten-Konten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchpfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugriffsrechte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beide Namen, &quot;Latein&quot; zuerst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beide Namen, &quot;Deutsch&quot; zuerst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevorzugte Namensangabe in Listen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevorzugte Datumsangabe in Listen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmweite Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Tage im Voraus anzeigen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Start zuletzt geöffnete Dateien laden </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarien immer auf der ersten Seite öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzhinweise (Hints) anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch Pfegetermine für die Aquarien berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Start von Korvane aktuelle Pflegetermine anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumansicht immer komplett ausklappen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelne Einträge in Baumansicht automatisch ausklappen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder in der vergrößerten Ansicht auf Anzeigegröße skalieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeitung von Standardereignissen und -Konten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis Strom / KWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis Wasser / cbm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis Abwasser / cbm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überprüfte Messwerte bei Umsetzen / Kopieren von Tieren und Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontonr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Längeneinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumeneinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Gallon (3,78 l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brit. Gallon (5,545 l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Härtegrad-Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dKH / dGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm CaCO3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Währung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemwährung verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere, diese Währungseinheit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrische Einheiten einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Britische Einheiten einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amerikanische Einheiten einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchpfade für die Statistik, Terminberechnung und Kostenberechnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Pfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Einschalten ermöglich die Bearbeitung der Standardereignisse und Standardkonten. Sind Sie sicher, daß Sie diese Standardwerte ändern möchten? Die Funktion von Korvane könnte durch Änderung der Parameter gestört werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Benutzerereignis gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad wählen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesBrowser</name>
    <message>
        <source>Mainform: Fish database was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mainform: Plant database was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mainform: Invert database was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wird beim Schließen nicht überschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesEditForm</name>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL (http://www.xyz.de)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Literatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import aus DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famile Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Beckenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Beckenhöhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur in %1, KH in %2, GH in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Besatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten / Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Stück (%2 %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M:%1 W:%2 J:%3 (%4 %5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStatsPage</name>
    <message>
        <source>Messwerte anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der gefunden Messwerte. Es müssen im gewählten Zeitbereich mind. 2 Messwerte erfasst worden sein um eine Kurve anzeigen zu können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enddatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 1-100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisse einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurven beschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Statistikgrafik für Aquarium &quot;%1&quot;. Ausdruck vom %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik drucken - Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockCountPanel</name>
    <message>
        <source>Vorhandene Besatzdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enthalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stück</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockEditFormBase</name>
    <message>
        <source>Besatz bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen zu diesem Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz komplett &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anzahl darf nicht negativ sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiermit löschen Sie den Besatzeintrag. Möchten Sie fortfahren??</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockPage</name>
    <message>
        <source>Tiere und Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 gespeichert (nicht rückgängig zu machen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Fischart anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Pflanzenart anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Wirbellosen-Art anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Fischdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Pflanzendatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Wirbellosen-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in Exportdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Tier- und Pflanzendatei (*.kve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Aquarium hat noch keine Einträge die kopiert werden könnten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Art hat keine Besatzdaten, möchten Sie die Artdaten löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen wirklich alle Besatzdaten dieser Art gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die ausgewählten Stückzahlen nun gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Besatzdaten dieser Art wurden gelöscht. Sollen nun die Daten der Art selbst auch gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Besatzdaten auch kopiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das Zielaquarium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die umgesetzte Art hat nun keine Besatzdaten mehr, befindet sich demnach nicht mehr im Aquarium.<byte value="xd"/>
Sollen die Daten der Art gelöscht werden?<byte value="xd"/>
(JA für löschen, NEIN um die Daten zu erhalten)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistDeleteForm</name>
    <message>
        <source>Stückzahlen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistOrderForm</name>
    <message>
        <source>Besatz zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Art aus der dieser Besatz zugeordnet werden soll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklisteditform</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter (Tage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WF (Wildfang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZ (Nachzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FZ (Farmzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNZ (Deutsche Nachzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENZ (Europäische Nachzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistmoveform</name>
    <message>
        <source>Umsetzen - Stückzahl auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUELLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare umsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art im Zielaquarium wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten der aktuell zugeordneten Art ins Zielaquarium kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die umzusetzenden Exemplare dieser Art im Zielaquarium zuordnen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Umsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTablePage</name>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Exportmodule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankDataDialog</name>
    <message>
        <source>Aquarium Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeine Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminberechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umkehrosmose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Aquariums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer des Aquariums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einrichtungsdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Aquarium verwendet die zentralen Haupteinstellungen des Programmes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel-Intervall [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Bei 0 werden keine Termine für Wasserwechsel berechnet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einrichtungsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzter Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Filterreingung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatzdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Reinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkettung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Pumpenreingung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei sonstigen Verbrauchern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch Termine für dieses Aquarium berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PO4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NH4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Werte aus den Einstellungen entnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen mit den Maximal- und Minimalwerten der Programmeinstellungen überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine Zahl, bitte korrigieren Sie die eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere elektr. Verbraucher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Aquarum verwendet eine Umkehr-Osmose-Anlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permeat-Abwasser-Verhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe pro Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserverbrauch dieser Anlage berechnen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankImportForm</name>
    <message>
        <source>Import / Umzug aus einem Becken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellaquarium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-Arten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umziehen: Ausgewählte Arten werden aus dem Quellaquarium kopiert danach aber aus dem Quallaquarium gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arten mit Bestandsdaten kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der jetzigen Einstellung werden die ausgewählten Tiere und Pflanzen in das aktuelle Aquarium kopiert.<byte value="xd"/>
Danach werden Sie aus dem Quell-Aquarium gelöscht, die Einträge werden also umgesetzt.<byte value="xd"/>
Möchten Sie damit weiterverfahren?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankVolumeForm</name>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoehe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bodengrundhoehe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankform</name>
    <message>
        <source>Aquarium speichern &amp;als..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium Sch&amp;ließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Dieses Aquarium verwendet getrennte Einstellungen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere&amp;&amp;Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisse / Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen / Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %1 wurde geändert, möchten Sie speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Datei (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTargetWaterDialog</name>
    <message>
        <source>Sollwasserwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal- und Maximalwerte für Fische und Wirbellose:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TUpdateform</name>
    <message>
        <source>Update suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie über eine Internetverbindung prüfen, ob ein neues Update erhältlich ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche nach Update..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neueste Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TUserEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angelegte Ereignisdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewechselt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Davon Osmosewasser:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artangaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkaufserlös</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Ereignis besitzt keine angelegten Ereignisdaten in den Programmeinstellungen mehr (diese wurden wahrscheinlich gelöscht).<byte value="xd"/>
Durch die Auswahl eines Eintrags aus der Liste der angelegten Ereignisdaten wechseln Sie die Art dieses Ereignisse.<byte value="xd"/>
Soll die Art des Ereignisses geändert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filterreinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpenreinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigung sonstiger Verbraucher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TWaterMixForm</name>
    <message>
        <source>Temperaturberechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TZoomForm</name>
    <message>
        <source>Bildanzeige - klicken Sie das Bild um zu schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::UnitChoiceDialog</name>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damit Korvane 4 die Werte korrekt anzeigt sollten jetzt noch die Maßeinheiten eingestellt werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Einheiten aus die Sie verwenden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
